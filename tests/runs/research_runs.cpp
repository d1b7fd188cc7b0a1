#include "page_runs.h"

#include "research/hidden_keywords_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
constexpr qint64 otherRivalId = 300;

QByteArray results(const QList<qint64> &ids)
{
    QJsonArray rows;
    for (const qint64 id : ids)
        rows.append(
            QJsonObject{{QStringLiteral("trackId"), id}, {QStringLiteral("trackName"), QString::number(id)}});
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), rows.size()}, {QStringLiteral("results"), rows}})
        .toJson();
}

// Two tracked apps and a second rival, with keywords in the store's country.
AppData rivalsData()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Own")), trackedApp(rivalId, QStringLiteral("Ri")),
                 trackedApp(otherRivalId, QStringLiteral("Th"))};
    data.keywords = {trackedKeyword(ownId, QStringLiteral("one"), QStringLiteral("us")),
                     trackedKeyword(ownId, QStringLiteral("two"), QStringLiteral("us"))};
    return data;
}

PageRun hiddenKeywords()
{
    PageRun run;
    run.name = QStringLiteral("hidden keywords");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200, results({}));
        bench.server.on(QStringLiteral("/search"), 200, results({1, rivalId, otherRivalId}));
        bench.start(rivalsData(), ownId);
        auto *tab = new HiddenKeywordsTab(bench.store());
        tab->setRivalId(rivalId);
        return tab;
    };
    run.start = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("scanButton"))->click(); };
    run.stop = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("stopButton"))->click(); };
    run.supersede = [](QWidget *page) {
        auto *tab = static_cast<HiddenKeywordsTab *>(page);
        tab->setRivalId(otherRivalId);
        tab->scan();
    };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<HiddenKeywordsTab *>(page);
        return !tab->running() && tab->title() == QStringLiteral("Th") &&
               tab->found() ==
                   QList<HiddenKeywordScan::Found>{{QStringLiteral("one"), 3}, {QStringLiteral("two"), 3}};
    };
    return run;
}

} // namespace

QList<PageRun> researchRuns()
{
    return {hiddenKeywords()};
}

} // namespace Zarvel::Test
