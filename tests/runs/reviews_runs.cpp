#include "page_runs.h"

#include "reviews_ai/asc_fixture.h"
#include "reviews_ai/asc_reviews_list.h"
#include "reviews_ai/reply_sheet.h"
#include "reviews_ai/review_feed.h"
#include "reviews_ai/reviews_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 otherId = 200;

AppData twoApps()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Own")), trackedApp(otherId, QStringLiteral("Other"))};
    return data;
}

// The first feed page of the app in the country; the later pages are not found.
void scriptFeed(RunBench &bench, const QString &country, const QString &title)
{
    bench.server.on(ReviewFeed::path(country, 1, ownId), 200,
                    ReviewFeed::page({{4, title, QStringLiteral("b")}}));
}

QByteArray ascReviews(const QString &id)
{
    const QJsonObject review{{QStringLiteral("type"), QStringLiteral("customerReviews")},
                             {QStringLiteral("id"), id},
                             {QStringLiteral("attributes"), QJsonObject{{QStringLiteral("rating"), 4}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), QJsonArray{review}}}).toJson();
}

QString ascPath(qint64 appId)
{
    return QStringLiteral("/v1/apps/%1/customerReviews").arg(appId);
}

QByteArray claudeAnswer()
{
    return R"({"stop_reason":"end_turn","content":[{"type":"text","text":"## Plan"}]})";
}

// The store of the bench the page was made on, for the steps that act through it.
using StoreOf = std::shared_ptr<Store *>;

PageRun publicReviews()
{
    const StoreOf store = std::make_shared<Store *>();
    PageRun run;
    run.name = QStringLiteral("public reviews");
    run.make = [store](RunBench &bench) -> QWidget * {
        scriptFeed(bench, QStringLiteral("us"), QStringLiteral("old"));
        scriptFeed(bench, QStringLiteral("de"), QStringLiteral("new"));
        bench.start(twoApps(), std::nullopt);
        *store = &bench.store();
        return new ReviewsTab(bench.store(), bench.fixture.net(), bench.tracker->tracker.replies(),
                              bench.tracker->keychain);
    };
    run.start = [store](QWidget *) { (*store)->setSelectedAppId(ownId); };
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("de")); };
    run.showsNewest = [](QWidget *page) {
        const auto *tab = static_cast<ReviewsTab *>(page);
        const QList<Review> reviews = tab->reviews();
        return !tab->isLoading() && reviews.size() == 1 && reviews.first().title == u"new";
    };
    return run;
}

PageRun ascReviewsList()
{
    const StoreOf store = std::make_shared<Store *>();
    PageRun run;
    run.name = QStringLiteral("App Store Connect reviews");
    run.make = [store](RunBench &bench) -> QWidget * {
        // The key file stays for the whole program.
        static ASCFixture asc;
        bench.server.on(ascPath(ownId), 200, ascReviews(QStringLiteral("own")));
        bench.server.on(ascPath(otherId), 200, ascReviews(QStringLiteral("other")));
        bench.start(twoApps(), std::nullopt);
        asc.saveConfiguration(bench.fixture.preferences());
        *store = &bench.store();
        return new ASCReviewsList(bench.store(), bench.fixture.net(), bench.tracker->tracker.replies(),
                                  bench.tracker->keychain);
    };
    run.start = [store](QWidget *) { (*store)->setSelectedAppId(ownId); };
    run.supersede = [store](QWidget *) { (*store)->setSelectedAppId(otherId); };
    run.showsNewest = [](QWidget *page) {
        const auto *list = static_cast<ASCReviewsList *>(page);
        const QList<ASCReview> reviews = list->reviews();
        return !list->isLoading() && !list->error() && reviews.size() == 1 && reviews.first().id == u"other";
    };
    return run;
}

PageRun replyDraft()
{
    PageRun run;
    run.name = QStringLiteral("reply draft");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/v1/messages"), 200, claudeAnswer());
        bench.start(twoApps(), ownId);
        bench.tracker->setKey(QStringLiteral("sk-ant-test"));
        ASCReview review;
        review.id = QStringLiteral("r1");
        review.rating = 2;
        return new ReplySheet(bench.store(), bench.fixture.net(), bench.tracker->keychain,
                              bench.tracker->tracker.replies(), review);
    };
    run.start = [](QWidget *page) { static_cast<ReplySheet *>(page)->draft(); };
    run.breakService = [](RunBench &bench) { bench.server.on(QStringLiteral("/v1/messages"), 500, "{}"); };
    run.showsFailure = [](QWidget *page) {
        auto *sheet = static_cast<ReplySheet *>(page);
        return !sheet->isBusy() && !sheet->error().isEmpty() &&
               sheet->findChild<QWidget *>(QStringLiteral("errorLabel"))->isVisible() &&
               !sheet->findChild<QWidget *>(QStringLiteral("busySpinner"))->isVisible();
    };
    return run;
}

} // namespace

QList<PageRun> reviewsRuns()
{
    return {publicReviews(), ascReviewsList(), replyDraft()};
}

} // namespace Zarvel::Test
