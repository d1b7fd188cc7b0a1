#include "page_runs.h"

#include "core/store.h"
#include "research/charts_tab.h"
#include "research/country_map_tab.h"
#include "research/discover_tab.h"
#include "research/hidden_keywords_tab.h"
#include "research/opportunities_tab.h"
#include "services/country_scan.h"
#include "services/hidden_keyword_scan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
constexpr qint64 otherRivalId = 300;
const QString hintsPath = QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints");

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

// The own app's record; with its rating count the lookup asks nothing more.
QByteArray ownRecord()
{
    const QJsonObject row{{QStringLiteral("trackId"), ownId},
                          {QStringLiteral("trackName"), QStringLiteral("Own")},
                          {QStringLiteral("userRatingCount"), 10}};
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), 1}, {QStringLiteral("results"), QJsonArray{row}}})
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
        auto *tab = new HiddenKeywordsTab(bench.store(), bench.fixture.net());
        tab->setRivalId(rivalId);
        return tab;
    };
    run.start = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("scanButton"))->click(); };
    run.stop = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("stopButton"))->click(); };
    run.onStep = [](QWidget *page, std::function<void()> slot) {
        QObject::connect(page->findChild<HiddenKeywordScan *>(), &HiddenKeywordScan::found, page, slot);
    };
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

// The store's hints, the same for every query.
QByteArray hints(const QStringList &terms)
{
    QByteArray xml = "<plist version=\"1.0\"><dict><key>hints</key><array>";
    for (const QString &term : terms)
        xml += "<dict><key>term</key><string>" + term.toUtf8() + "</string></dict>";
    return xml + "</array></dict></plist>";
}

QStringList terms(const QList<OpportunitiesTab::Row> &rows)
{
    QStringList list;
    for (const OpportunitiesTab::Row &row : rows)
        list.append(row.term);
    return list;
}

PageRun opportunities()
{
    PageRun run;
    run.name = QStringLiteral("keyword opportunities");
    // The store the page was made on, for the app change that supersedes its scan.
    auto store = std::make_shared<Store *>();
    run.make = [store](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200, ownRecord());
        bench.server.on(QStringLiteral("/search"), 200, results({1, ownId, rivalId}));
        AppData data = rivalsData();
        data.keywords.append(trackedKeyword(rivalId, QStringLiteral("three"), QStringLiteral("us")));
        bench.start(data, ownId);
        *store = &bench.store();
        auto *tab = new OpportunitiesTab(bench.store(), bench.fixture.net());
        // The own app's figures come in first, so that what the table holds is the scan's.
        if (!QTest::qWaitFor([&] {
                bench.server.release();
                return tab->mine().has_value();
            }))
            qFatal("The own app's figures never came");
        return tab;
    };
    run.start = [](QWidget *page) {
        page->findChild<QPushButton *>(QStringLiteral("analyseButton"))->click();
    };
    run.pauses = true;
    run.supersede = [store](QWidget *page) {
        (*store)->setSelectedAppId(rivalId);
        page->findChild<QPushButton *>(QStringLiteral("analyseButton"))->click();
    };
    // A term of its own beside the keywords, as the entry row adds one.
    run.alongside = [](QWidget *page) {
        static_cast<OpportunitiesTab *>(page)->scan({QStringLiteral("custom")}, true);
    };
    // The scans belong to the app: another app ends them all.
    run.endAll = [store](QWidget *) { (*store)->setSelectedAppId(rivalId); };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<OpportunitiesTab *>(page);
        return !tab->running() && terms(tab->rows()) == QStringList{QStringLiteral("three")};
    };
    return run;
}

PageRun discover()
{
    PageRun run;
    run.name = QStringLiteral("keyword discovery");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(hintsPath, 200, hints({QStringLiteral("alpha one"), QStringLiteral("beta two")}));
        bench.start(rivalsData(), ownId);
        return new DiscoverTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding());
    };
    run.start = [](QWidget *page) {
        page->findChild<QLineEdit *>(QStringLiteral("seedInput"))->setText(QStringLiteral("alpha"));
        page->findChild<QPushButton *>(QStringLiteral("scanButton"))->click();
    };
    run.pauses = true;
    run.supersede = [](QWidget *page) {
        page->findChild<QLineEdit *>(QStringLiteral("seedInput"))->setText(QStringLiteral("beta"));
        static_cast<DiscoverTab *>(page)->run();
    };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<DiscoverTab *>(page);
        return !tab->running() && tab->longTail() == QStringList{QStringLiteral("beta two")};
    };
    return run;
}

PageRun countryMap()
{
    PageRun run;
    run.name = QStringLiteral("country map");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/search"), 200, results({1, ownId}));
        bench.start(rivalsData(), ownId);
        return new CountryMapTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding());
    };
    run.start = [](QWidget *page) {
        page->findChild<QLineEdit *>(QStringLiteral("termInput"))->setText(QStringLiteral("sleep"));
        page->findChild<QPushButton *>(QStringLiteral("scanButton"))->click();
    };
    run.pauses = true;
    run.stop = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("scanButton"))->click(); };
    run.onStep = [](QWidget *page, std::function<void()> slot) {
        QObject::connect(page->findChild<CountryScan *>(), &CountryScan::scanned, page, slot);
    };
    return run;
}

// The check the page makes by itself when it finds no point; the button's check outlives the page.
PageRun chartCheck()
{
    PageRun run;
    run.name = QStringLiteral("category chart, automatic check");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200, ownRecord());
        bench.start(rivalsData(), ownId);
        return new ChartsTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.chartCheck());
    };
    run.start = [](QWidget *) {};
    return run;
}

} // namespace

QList<PageRun> researchRuns()
{
    return {hiddenKeywords(), opportunities(), discover(), countryMap(), chartCheck()};
}

} // namespace Zarvel::Test
