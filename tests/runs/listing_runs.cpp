#include "page_runs.h"

#include "core/store.h"
#include "listing/app_chip.h"
#include "listing/screenshot_text_tab.h"
#include "listing/screenshots_tab.h"
#include "today/aso_score_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <memory>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;

// A store record named `name` with one screenshot on the fake server.
QByteArray record(const QString &name, const QString &base)
{
    const QJsonObject app{
        {QStringLiteral("trackId"), ownId},
        {QStringLiteral("trackName"), name},
        {QStringLiteral("screenshotUrls"), QJsonArray{QString(base + QStringLiteral("/shot.png"))}}};
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), 1}, {QStringLiteral("results"), QJsonArray{app}}})
        .toJson();
}

AppData twoApps()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Own")), trackedApp(rivalId, QStringLiteral("Rival"))};
    return data;
}

PageRun screenshots()
{
    PageRun run;
    run.name = QStringLiteral("screenshots");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200,
                        record(QStringLiteral("Own"), bench.server.baseUrl()));
        bench.server.on(QStringLiteral("/shot.png"), 200, "not an image");
        bench.start(twoApps(), ownId);
        return new ScreenshotsTab(bench.store(), bench.fixture.net(), bench.opener);
    };
    // Coming into view looks the picked apps up.
    run.start = [](QWidget *) {};
    run.supersede = [](QWidget *page) {
        for (AppChip *chip : page->findChildren<AppChip *>()) {
            if (chip->appId() == rivalId)
                chip->click();
        }
    };
    run.showsNewest = [](QWidget *page) {
        auto *tab = static_cast<ScreenshotsTab *>(page);
        return !tab->isLoading() && tab->picked() == QList<qint64>{ownId} && tab->apps().size() == 1;
    };
    return run;
}

PageRun screenshotText()
{
    PageRun run;
    run.name = QStringLiteral("screenshot text");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200,
                        record(QStringLiteral("Own"), bench.server.baseUrl()));
        bench.server.on(QStringLiteral("/shot.png"), 200, "not an image");
        bench.start(twoApps(), ownId);
        return new ScreenshotTextTab(bench.store(), bench.fixture.net());
    };
    run.start = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("readButton"))->click(); };
    return run;
}

PageRun asoScore()
{
    PageRun run;
    run.name = QStringLiteral("aso score");
    // Another country supersedes the lookup; the page follows the store it was made on.
    auto store = std::make_shared<Store *>();
    run.make = [store](RunBench &bench) -> QWidget * {
        const QString base = bench.server.baseUrl();
        bench.server.onSequence(QStringLiteral("/lookup"),
                                {{200, record(QStringLiteral("Notes"), base), {}, 0, false},
                                 {200, record(QStringLiteral("Notizen"), base), {}, 0, false}});
        bench.start(twoApps(), ownId);
        *store = &bench.store();
        return new ASOScoreTab(bench.store(), bench.fixture.net());
    };
    // The page looks its record up as it is made.
    run.start = [](QWidget *) {};
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("de")); };
    run.showsNewest = [](QWidget *page) {
        const std::optional<StoreApp> info = static_cast<ASOScoreTab *>(page)->info();
        return info && info->trackName == QStringLiteral("Notizen");
    };
    return run;
}

} // namespace

QList<PageRun> listingRuns()
{
    return {screenshots(), screenshotText(), asoScore()};
}

} // namespace Zarvel::Test
