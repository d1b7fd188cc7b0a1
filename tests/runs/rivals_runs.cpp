#include "page_runs.h"

#include "core/l10n.h"
#include "core/store.h"
#include "research/also_like_tab.h"
#include "research/estimate_tab.h"
#include "research/release_cadence_tab.h"
#include "support/test_env.h"
#include "ui/stat_card.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
constexpr qint64 ratings = 10;

// A lookup answer of one app; rated, so that no search follows it.
QByteArray record(qint64 id, const QString &name, const QString &version = {})
{
    QJsonObject row{{QStringLiteral("trackId"), id},
                    {QStringLiteral("trackName"), name},
                    {QStringLiteral("userRatingCount"), ratings}};
    if (!version.isEmpty())
        row.insert(QStringLiteral("version"), version);
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), 1}, {QStringLiteral("results"), QJsonArray{row}}})
        .toJson();
}

FakeResponse answered(QByteArray body)
{
    FakeResponse response;
    response.body = std::move(body);
    return response;
}

AppData appsData()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Own")), trackedApp(rivalId, QStringLiteral("Ri"))};
    return data;
}

// These pages start their work as they open; another country replaces it.
void opened(QWidget *) {}

PageRun similarApps()
{
    PageRun run;
    run.name = QStringLiteral("similar apps");
    auto store = std::make_shared<Store *>();
    run.make = [store](RunBench &bench) -> QWidget * {
        // The page lists apps in the first country only; elsewhere it has none.
        bench.server.on(QStringLiteral("/us/app/id100"), 200,
                        readData(QStringLiteral("store/page-also-bought.html")));
        bench.server.on(QStringLiteral("/lookup"), 200, record(1500000002, QStringLiteral("Two")));
        bench.start(appsData(), ownId);
        *store = &bench.store();
        return new AlsoLikeTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding(),
                               bench.opener);
    };
    run.start = opened;
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("de")); };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<AlsoLikeTab *>(page);
        return !tab->loading() && tab->apps().isEmpty();
    };
    return run;
}

PageRun releaseCadence()
{
    PageRun run;
    run.name = QStringLiteral("release cadence");
    auto store = std::make_shared<Store *>();
    run.make = [store](RunBench &bench) -> QWidget * {
        bench.server.onSequence(QStringLiteral("/lookup"),
                                {answered(record(ownId, QStringLiteral("Own"), QStringLiteral("old"))),
                                 answered(record(ownId, QStringLiteral("Own"), QStringLiteral("new")))});
        bench.start(appsData(), ownId);
        *store = &bench.store();
        return new ReleaseCadenceTab(bench.store(), bench.fixture.net());
    };
    run.start = opened;
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("de")); };
    run.showsNewest = [](QWidget *page) {
        const QList<ReleaseCadenceTab::Row> rows = static_cast<ReleaseCadenceTab *>(page)->rows();
        return rows.size() == 2 &&
               std::all_of(rows.cbegin(), rows.cend(), [](const ReleaseCadenceTab::Row &row) {
                   return row.version == QStringLiteral("new");
               });
    };
    return run;
}

PageRun downloadEstimate()
{
    PageRun run;
    run.name = QStringLiteral("download estimate");
    auto store = std::make_shared<Store *>();
    run.make = [store](RunBench &bench) -> QWidget * {
        bench.server.onSequence(QStringLiteral("/lookup"), {answered(record(ownId, QStringLiteral("Old"))),
                                                            answered(record(ownId, QStringLiteral("New")))});
        bench.start(appsData(), ownId);
        *store = &bench.store();
        return new EstimateTab(bench.store(), bench.fixture.net());
    };
    run.start = opened;
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("de")); };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<EstimateTab *>(page);
        return tab->app() && tab->app()->trackName == QStringLiteral("New") &&
               tab->findChild<StatCard *>(QStringLiteral("totalCard"))->title() ==
                   fill(tx("Toplam indirme · %@"), QStringLiteral("DE"));
    };
    return run;
}

} // namespace

QList<PageRun> rivalsRuns()
{
    return {similarApps(), releaseCadence(), downloadEstimate()};
}

} // namespace Zarvel::Test
