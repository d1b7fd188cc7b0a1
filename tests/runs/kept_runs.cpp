#include "page_runs.h"

#include "core/l10n.h"
#include "core/store.h"
#include "research/charts_tab.h"
#include "reviews_ai/ai_action_card.h"
#include "reviews_ai/ai_assistant_tab.h"
#include "reviews_ai/asc_fixture.h"
#include "reviews_ai/reply_sheet.h"
#include "reviews_ai/review_feed.h"
#include "settings/claude_pane.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;

AppData ownApp()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Own"))};
    return data;
}

QByteArray claudeAnswer()
{
    return R"({"stop_reason":"end_turn","content":[{"type":"text","text":"## Plan"}]})";
}

KeptRun replySend()
{
    KeptRun run;
    run.name = QStringLiteral("reply send");
    run.make = [](RunBench &bench) -> QWidget * {
        // The key file stays for the whole program.
        static ASCFixture asc;
        bench.server.on(QStringLiteral("/v1/customerReviewResponses"), 201, "{}");
        bench.start(ownApp(), ownId);
        asc.saveConfiguration(bench.fixture.preferences());
        ASCReview review;
        review.id = QStringLiteral("r1");
        review.rating = 2;
        auto *sheet = new ReplySheet(bench.store(), bench.fixture.net(), bench.tracker->keychain,
                                     bench.tracker->tracker.replies(), review);
        sheet->setText(QStringLiteral("Teşekkürler"));
        return sheet;
    };
    run.start = [](QWidget *page) { static_cast<ReplySheet *>(page)->send(); };
    run.kept = [](RunBench &bench) {
        return bench.tracker->tracker.replies().sent(QStringLiteral("r1")) == QStringLiteral("Teşekkürler");
    };
    return run;
}

KeptRun chartCheck()
{
    KeptRun run;
    run.name = QStringLiteral("category chart, checked by the button");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200,
                        ReviewFeed::lookup({ReviewFeed::record(ownId, QStringLiteral("Own"))}));
        AppData data = ownApp();
        // An older point is there, so the page checks only when asked.
        data.charts = QMap<qint64, QList<ChartPoint>>{
            {ownId, {ChartPoint{Date{Date::now().seconds - 86400}, QStringLiteral("us"), QString(), 5, 50}}}};
        bench.start(data, ownId);
        return new ChartsTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.chartCheck());
    };
    run.start = [](QWidget *page) { page->findChild<QPushButton *>(QStringLiteral("checkButton"))->click(); };
    run.kept = [](RunBench &bench) { return bench.store().data().charts->value(ownId).size() == 2; };
    return run;
}

KeptRun assistantAnswer()
{
    KeptRun run;
    run.name = QStringLiteral("AI assistant answer");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200,
                        ReviewFeed::lookup({ReviewFeed::record(ownId, QStringLiteral("Own"))}));
        bench.server.on(QStringLiteral("/v1/messages"), 200, claudeAnswer());
        bench.start(ownApp(), ownId);
        bench.tracker->setKey(QStringLiteral("sk-ant-test"));
        return new AIAssistantTab(bench.tracker->tracker.advice(), bench.tracker->keychain, bench.opener);
    };
    run.start = [](QWidget *page) { static_cast<AIAssistantTab *>(page)->run(QStringLiteral("plan")); };
    run.kept = [](RunBench &bench) {
        return bench.tracker->tracker.advice().results().value(QStringLiteral("plan")) ==
               QStringLiteral("## Plan");
    };
    run.breakService = [](RunBench &bench) { bench.server.on(QStringLiteral("/v1/messages"), 500, "{}"); };
    run.showsFailure = [](QWidget *page) {
        const QList<AIActionCard *> cards = page->findChildren<AIActionCard *>(QStringLiteral("actionCard"));
        return page->findChild<QWidget *>(QStringLiteral("errorCard"))->isVisible() &&
               std::all_of(cards.cbegin(), cards.cend(),
                           [](AIActionCard *card) { return !card->isRunning(); });
    };
    return run;
}

KeptRun connectionTest()
{
    KeptRun run;
    run.name = QStringLiteral("Claude connection test");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/v1/messages"), 200, claudeAnswer());
        bench.start(ownApp(), ownId);
        auto *pane = new ClaudePane(bench.tracker->keychain, *bench.tests, bench.opener);
        pane->findChild<QLineEdit *>(QStringLiteral("claudeKeyField"))
            ->setText(QStringLiteral("sk-ant-test"));
        return pane;
    };
    run.start = [](QWidget *page) {
        page->findChild<QPushButton *>(QStringLiteral("testKeyButton"))->click();
    };
    run.kept = [](RunBench &bench) {
        return !bench.tests->testingClaude() &&
               bench.tests->line(ConnectionTests::Line::claude) == tx("Bağlantı çalışıyor.");
    };
    return run;
}

} // namespace

QList<KeptRun> keptRuns()
{
    return {replySend(), chartCheck(), assistantAnswer(), connectionTest()};
}

} // namespace Zarvel::Test
