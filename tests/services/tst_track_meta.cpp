/*
 * Runs the refresher's trackMeta() for one app against a fake HTTP server and checks what it
 * leaves in the Store: listing snapshots, chart points, the newest review id and the report lines
 * it returns. init() builds a fresh set of fakes, store and tracker for each test and data row,
 * with default answers for lookup, charts and reviews. A test then swaps an answer or moves the
 * fake clock and tracks again, so the second run has something to compare with. The later tests
 * cover failed lookups, a store destroyed in mid-request, and refreshAll(), which adds progress
 * texts and a notification.
 */
#include "core/store.h"
#include "core/store_records.h"
#include "support/coro.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

// Needed for the types used in addColumn() and QFETCH() below. The response struct is a column
// type so that a row can describe a failing server as easily as a good answer.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestTrackMeta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function and also around each data row,
    // so no row sees the store or the requests of the row before.
    void init();
    void cleanup();
    void firstTracking();
    void listingChanges_data();
    void listingChanges();
    void chartFeeds_data();
    void chartFeeds();
    void chartPointPerDayAndCountry();
    void newReviews_data();
    void newReviews();
    void lookupFailures_data();
    void lookupFailures();
    void storeGoneMeanwhile_data();
    void storeGoneMeanwhile();
    void refreshRunsTheAppPass();

private:
    // Not a slot, because Qt Test would otherwise run it as a test of its own.
    QStringList track();

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    // Belongs to m_services and is valid only as long as that lives.
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<Store> m_store;
    // Belongs to the store after setClock(), so it must not be used once m_store is reset. The raw
    // pointer is kept to move the time during a test.
    FakeClock *m_clock = nullptr;
    std::unique_ptr<TrackerFixture> m_tracker;
};

namespace {

constexpr qint64 slackId = 803453959;
const QString reviewsPath =
    QStringLiteral("/us/rss/customerreviews/page=1/id=803453959/sortby=mostrecent/json");

TrackedApp slackApp(Platform platform = Platform::mac)
{
    return {slackId, QStringLiteral("Slack"), std::nullopt, platform, std::nullopt};
}

// The real lookup answer of the app, with some members replaced (null removes one).
QByteArray lookup(const QJsonObject &changes = {})
{
    const QJsonObject answer =
        QJsonDocument::fromJson(readData(QStringLiteral("store/mac-lookup-slack.json"))).object();
    QJsonObject record = answer.value(u"results").toArray().first().toObject();
    // Members that are not named in `changes` keep their recorded value. insert() stores a Null
    // value as a JSON null under its key, which is what the rows without a price or genre send.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        record.insert(it.key(), it.value());
    return QJsonDocument(QJsonObject{{QStringLiteral("resultCount"), 1},
                                     {QStringLiteral("results"), QJsonArray{record}}})
        .toJson(QJsonDocument::Compact);
}

// Gives the tests expected values read by the store's own decoder, so long texts need not be
// repeated here. The answer must decode and hold at least one result, as neither is checked.
StoreApp recordOf(const QByteArray &answer)
{
    return SearchResponse::decode(answer)->results.first();
}

// A chart answer that lists the app at `position`, behind other apps.
FakeResponse chart(qint64 appId, int position)
{
    QJsonArray entries;
    // The app comes last, after filler ids counted from 1400000001. For position 3 the entries are
    // 1400000001, 1400000002 and then `appId`.
    for (int i = 1; i <= position; ++i) {
        const QString id = QString::number(i == position ? appId : 1400000000 + i);
        entries.append(QJsonObject{
            {QStringLiteral("id"),
             QJsonObject{{QStringLiteral("attributes"), QJsonObject{{QStringLiteral("im:id"), id}}}}}});
    }
    const QJsonObject feed{{QStringLiteral("feed"), QJsonObject{{QStringLiteral("entry"), entries}}}};
    return FakeResponse{200, QJsonDocument(feed).toJson(QJsonDocument::Compact), {}, 0, false};
}

using Page = QList<std::pair<QString, int>>;

// A review page of entries with these ids and ratings, newest first.
FakeResponse reviewPage(const Page &reviews)
{
    QJsonArray entries;
    for (const auto &[id, rating] : reviews) {
        // The feed wraps each value in an object with a "label" member, and the rating is text
        // there too, so 5 is sent as "5".
        const auto label = [](const QString &text) { return QJsonObject{{QStringLiteral("label"), text}}; };
        entries.append(QJsonObject{{QStringLiteral("id"), label(id)},
                                   {QStringLiteral("im:rating"), label(QString::number(rating))},
                                   {QStringLiteral("title"), label(QStringLiteral("Title"))},
                                   {QStringLiteral("content"), label(QStringLiteral("Body"))}});
    }
    const QJsonObject feed{{QStringLiteral("feed"), QJsonObject{{QStringLiteral("entry"), entries}}}};
    return FakeResponse{200, QJsonDocument(feed).toJson(QJsonDocument::Compact), {}, 0, false};
}

// Shared by the chart, review and lookup tests to stand for a refused request with an empty body.
const FakeResponse throttled{403, {}, {}, 0, false};

const QDate today(2024, 5, 1);

// Builds a local time. Snapshots and chart points are kept per day, so the tests around midnight
// depend on where the local day ends.
QDateTime at(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

} // namespace

void TestTrackMeta::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
    m_store = std::make_unique<Store>(m_home->preferences());
    // The clock is in place before the refresher starts, so that the launch refresh already runs
    // on the fake time.
    m_clock = new FakeClock(at(today, 8));
    m_store->setClock(std::unique_ptr<Clock>(m_clock));
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client()});
    m_tracker->tracker.refresher().start();
    // The launch refresh of an empty store comes first and does nothing else.
    QVERIFY(QTest::qWaitFor([this] { return m_store->data().lastRefresh.has_value(); }));
    // Added only after the wait. If the app were there earlier, the launch refresh would track it,
    // and the first run of a test would no longer be the first.
    m_store->mutableData().apps.append(slackApp());

    m_server->on(QStringLiteral("/lookup"), 200, lookup());
    // The wildcard answers both the category and the overall chart, so the two ranks are 3 unless
    // a test replaces this route.
    m_server->on(QStringLiteral("/us/rss/top*"), chart(slackId, 3));
    m_server->on(reviewsPath, reviewPage({{QStringLiteral("r1"), 5}}));
}

void TestTrackMeta::cleanup()
{
    // The order matters: the tracker holds references to the store and a client from the services,
    // and the store works on the preferences of the home. Resetting an empty pointer does nothing,
    // so a test may already have destroyed the tracker and store itself.
    m_tracker.reset();
    m_store.reset();
    m_services.reset();
    m_home.reset();
}

QStringList TestTrackMeta::track()
{
    // Runs the event loop until the coroutine ends, so the fake server can answer meanwhile, and
    // returns the report lines. The app is passed by value as a mac app, whatever the store's list
    // holds.
    return QCoro::waitFor(m_tracker->tracker.refresher().trackMeta(slackApp()));
}

void TestTrackMeta::firstTracking()
{
    const QStringList lines = track();

    // With no earlier snapshot and no stored review id there is nothing to compare with, so the
    // first run only records.
    QVERIFY(lines.isEmpty());
    const AppData &data = m_store->data();
    const StoreApp record = recordOf(lookup());
    QCOMPARE(data.snapshots->value(slackId).size(), 1);
    const MetaSnapshot snapshot = data.snapshots->value(slackId).first();
    QCOMPARE(snapshot.date, Date::fromDateTime(at(today, 8)));
    QCOMPARE(snapshot.name, QStringLiteral("Slack"));
    QCOMPARE(snapshot.version, QStringLiteral("3.3.3"));
    QCOMPARE(snapshot.description, record.description);
    QCOMPARE(snapshot.releaseNotes, record.releaseNotes);
    // The price as the store writes it, not the number.
    QCOMPARE(snapshot.price, QStringLiteral("Free"));
    QCOMPARE(snapshot.rating, 4.0);
    QCOMPARE(snapshot.ratingCount, 1467);
    QCOMPARE(snapshot.screenshots, record.screenshotUrls);
    QCOMPARE(snapshot.genre, QStringLiteral("Business"));

    // Two charts are read, but their ranks share one point.
    QCOMPARE(data.charts->value(slackId).size(), 1);
    const ChartPoint point = data.charts->value(slackId).first();
    QCOMPARE(point.country, QStringLiteral("us"));
    QCOMPARE(point.genre, QStringLiteral("Business"));
    QCOMPARE(point.categoryRank, 3);
    QCOMPARE(point.overallRank, 3);
    QCOMPARE(point.date, Date::fromDateTime(at(today, 8)));

    // The newest id is kept even though no line was reported. It is the mark from which the next
    // run counts new reviews.
    QCOMPARE(data.lastReviewIds, (QMap<qint64, QString>{{slackId, QStringLiteral("r1")}}));
    QCOMPARE(m_server->requestsTo(QStringLiteral("/lookup")).first().rawTarget,
             QByteArray("/lookup?id=803453959&country=us"));
    // One page is enough; the first run does not go further back.
    QCOMPARE(m_server->requestsTo(reviewsPath).size(), 1);
}

void TestTrackMeta::listingChanges_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<bool>("yesterday");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("snapshots");
    // The line names the changed fields in Turkish, joined by commas. A new day adds a second
    // snapshot.
    QTest::newRow("version and release notes since yesterday")
        << QJsonObject{{QStringLiteral("version"), QStringLiteral("3.4.0")},
                       {QStringLiteral("releaseNotes"), QStringLiteral("Faster start.")}}
        << true << QStringLiteral("Slack · değişenler: Sürüm, Sürüm notları") << 2;
    // The change is reported although the day keeps one snapshot, so the comparison has to happen
    // before the morning's snapshot is replaced.
    QTest::newRow("description since this morning")
        << QJsonObject{{QStringLiteral("description"), QStringLiteral("Team chat.")}} << false
        << QStringLiteral("Slack · değişenler: Açıklama") << 1;
    // A new day gets its snapshot even when the listing is the same, only without a line.
    QTest::newRow("nothing since yesterday") << QJsonObject() << true << QString() << 2;
    QTest::newRow("nothing since this morning") << QJsonObject() << false << QString() << 1;
    // The line uses the new name, and its first 25 characters end at the C of "Chat".
    QTest::newRow("long name cut to 25 characters")
        << QJsonObject{{QStringLiteral("trackName"), QStringLiteral("Slack for Desktop: Team Chat & Calls")}}
        << true << QStringLiteral("Slack for Desktop: Team C · değişenler: Ad") << 2;
}

void TestTrackMeta::listingChanges()
{
    QFETCH(QJsonObject, changes);
    QFETCH(bool, yesterday);
    QFETCH(QString, line);
    QFETCH(int, snapshots);
    // Right before and after midnight, or the first minute and the last of one day.
    m_clock->set(yesterday ? at(today.addDays(-1), 23, 59) : at(today, 0, 1));
    QVERIFY(track().isEmpty());
    // Copied before the second run, to show later that yesterday's entry was not touched.
    const MetaSnapshot first = m_store->data().snapshots->value(slackId).first();
    m_clock->set(yesterday ? at(today, 0, 1) : at(today, 23, 59));
    m_server->on(QStringLiteral("/lookup"), 200, lookup(changes));
    // One review arrived as well: its line follows the listing's.
    m_server->on(reviewsPath, reviewPage({{QStringLiteral("r2"), 4}, {QStringLiteral("r1"), 5}}));

    QStringList expected;
    if (!line.isEmpty())
        expected.append(line);
    // Built from the changed record, since this line also carries the new name cut to 25
    // characters. Only r2 is new, and its 4 stars add no part about low ratings.
    expected.append(
        QString(recordOf(lookup(changes)).trackName.left(25) + QStringLiteral(" · yeni yorum: 1")));
    // The order is checked too: first the listing line, if there is one, then the review line.
    QCOMPARE(track(), expected);

    const QList<MetaSnapshot> list = m_store->data().snapshots->value(slackId);
    QCOMPARE(list.size(), snapshots);
    // Within one day the only snapshot has been replaced, so there is no older one to compare.
    if (yesterday)
        QCOMPARE(list.first(), first);
    const StoreApp record = recordOf(lookup(changes));
    QCOMPARE(list.last().name, record.trackName);
    QCOMPARE(list.last().version, record.version);
    QCOMPARE(list.last().description, record.description);
    // A replaced snapshot also takes the time of the later run, 23:59 and not 00:01.
    QCOMPARE(list.last().date, Date::fromDateTime(m_clock->now()));
}

void TestTrackMeta::chartFeeds_data()
{
    QTest::addColumn<QJsonObject>("changes");
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QStringList>("paths");
    // Sent as a JSON null, to check that a price or genre id without a value is accepted.
    const QJsonValue none(QJsonValue::Null);
    QTest::newRow("paid iphone app")
        << QJsonObject{{QStringLiteral("price"), 2.99}} << Platform::iphone
        << QStringList{QStringLiteral("/us/rss/toppaidapplications/limit=200/genre=12001/json"),
                       QStringLiteral("/us/rss/toppaidapplications/limit=200/json")};
    // A price of 0 selects the free chart, and the platform selects the mac feeds over the iPhone
    // ones.
    QTest::newRow("mac app priced 0")
        << QJsonObject{{QStringLiteral("price"), 0}} << Platform::mac
        << QStringList{QStringLiteral("/us/rss/topfreemacapps/limit=200/genre=12001/json"),
                       QStringLiteral("/us/rss/topfreemacapps/limit=200/json")};
    QTest::newRow("no price is free")
        << QJsonObject{{QStringLiteral("price"), none}} << Platform::iphone
        << QStringList{QStringLiteral("/us/rss/topfreeapplications/limit=200/genre=12001/json"),
                       QStringLiteral("/us/rss/topfreeapplications/limit=200/json")};
    // Without a genre id there is no category chart to ask for, so the overall path appears twice
    // and both ranks come from it.
    QTest::newRow("no genre reads the overall chart twice")
        << QJsonObject{{QStringLiteral("primaryGenreId"), none}, {QStringLiteral("price"), 0.99}}
        << Platform::mac
        << QStringList{QStringLiteral("/us/rss/toppaidmacapps/limit=200/json"),
                       QStringLiteral("/us/rss/toppaidmacapps/limit=200/json")};
}

void TestTrackMeta::chartFeeds()
{
    QFETCH(QJsonObject, changes);
    QFETCH(Platform, platform);
    QFETCH(QStringList, paths);
    m_server->on(QStringLiteral("/lookup"), 200, lookup(changes));
    // Called directly and not through track(), which always passes the mac platform.
    QCoro::waitFor(m_tracker->tracker.refresher().trackMeta(slackApp(platform)));

    QStringList requested;
    for (const ReceivedRequest &request : m_server->requests()) {
        if (request.path.startsWith(u"/us/rss/top"))
            requested.append(request.path);
    }
    // Makes the comparison independent of the order in which the requests arrive. "genre=" sorts
    // before "json", which is why the rows list the category path first.
    requested.sort();
    QCOMPARE(requested, paths);
    const ChartPoint point = m_store->data().charts->value(slackId).first();
    QCOMPARE(point.categoryRank, 3);
    QCOMPARE(point.overallRank, 3);
}

void TestTrackMeta::chartPointPerDayAndCountry()
{
    const Date yesterday = Date::fromDateTime(at(today.addDays(-1), 23, 59));
    // Its ranks of 9 and 90 differ from the 3 and 5 served below, so overwriting this point would
    // show.
    const ChartPoint older{yesterday, QStringLiteral("us"), QStringLiteral("Business"), 9, 90};
    m_store->mutableData().charts = QMap<qint64, QList<ChartPoint>>{{slackId, {older}}};
    // Another app's points stay as they are.
    (*m_store->mutableData().charts)[42] = {older};

    // Adds today's us point next to yesterday's, with rank 3 from the default chart.
    track();
    // The country is part of the feed paths, so the de routes have to be added before the next
    // run. The /lookup route serves both countries.
    m_store->setCountry(QStringLiteral("de"));
    m_server->on(QStringLiteral("/de/rss/top*"), chart(slackId, 5));
    m_server->on(QStringLiteral("/de/rss/customerreviews*"), reviewPage({}));
    QCoro::waitFor(m_tracker->tracker.refresher().trackMeta(slackApp()));
    QList<ChartPoint> points = m_store->data().charts->value(slackId);
    // Yesterday's us point, today's us point and today's de point: a point is replaced only when
    // both day and country agree.
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[0], older);
    QCOMPARE(points[1].country, QStringLiteral("us"));
    QCOMPARE(points[1].categoryRank, 3);
    QCOMPARE(points[2].country, QStringLiteral("de"));
    QCOMPARE(points[2].categoryRank, 5);

    // A third run in de replaces only today's de point, also when both charts fail.
    m_server->on(QStringLiteral("/de/rss/top*"), throttled);
    QCoro::waitFor(m_tracker->tracker.refresher().trackMeta(slackApp()));
    points = m_store->data().charts->value(slackId);
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[1].country, QStringLiteral("us"));
    QCOMPARE(points[2].country, QStringLiteral("de"));
    // The failed run leaves a point without ranks in place of the earlier 5, so the latest result
    // of the day counts even when it is empty.
    QCOMPARE(points[2].categoryRank, std::nullopt);
    QCOMPARE(points[2].overallRank, std::nullopt);
    QCOMPARE(m_store->data().charts->value(42), QList<ChartPoint>{older});
}

void TestTrackMeta::newReviews_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<FakeResponse>("page");
    QTest::addColumn<QString>("line");
    QTest::addColumn<std::optional<QString>>("storedAfter");
    // Gives the cells the exact optional type of their column, which Qt Test checks when a row is
    // filled.
    const auto id = [](const char *text) { return std::optional<QString>(QString::fromLatin1(text)); };
    // Ratings 5, 4, 1 and 2 from newest to oldest, so only c and d fall under the low ratings of 1
    // and 2 stars.
    const FakeResponse four = reviewPage({{QStringLiteral("a"), 5},
                                          {QStringLiteral("b"), 4},
                                          {QStringLiteral("c"), 1},
                                          {QStringLiteral("d"), 2}});
    QTest::newRow("first time: no line") << std::optional<QString>() << four << QString() << id("a");
    // Counting stops at the stored id: a and b are new, with 5 and 4 stars, so the part about low
    // ratings is left out.
    QTest::newRow("stored id third on the page")
        << id("c") << four << QStringLiteral("Slack · yeni yorum: 2") << id("a");
    // When the stored id has dropped off the page, the whole page counts as new: 4 reviews, with c
    // and d as the 2 low ones.
    QTest::newRow("stored id not on the page")
        << id("x") << four << QStringLiteral("Slack · yeni yorum: 4, 1-2 yıldızlı: 2") << id("a");
    // Shows that 2 stars still counts as low: a and b are new, and b is the 1 low rating.
    QTest::newRow("ratings 5 and 2") << id("c")
                                     << reviewPage({{QStringLiteral("a"), 5},
                                                    {QStringLiteral("b"), 2},
                                                    {QStringLiteral("c"), 1}})
                                     << QStringLiteral("Slack · yeni yorum: 2, 1-2 yıldızlı: 1") << id("a");
    QTest::newRow("nothing new") << id("a") << four << QString() << id("a");
    // A failed or empty feed keeps the old id. Clearing it would make the next run look like the
    // first and hide reviews that came in between.
    QTest::newRow("feed throttled") << id("c") << throttled << QString() << id("c");
    QTest::newRow("feed without entries") << id("c") << reviewPage({}) << QString() << id("c");
}

void TestTrackMeta::newReviews()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(FakeResponse, page);
    QFETCH(QString, line);
    QFETCH(std::optional<QString>, storedAfter);
    // The map already exists with another app's entry, so "first time" here means that only this
    // app's id is missing. It also shows that other entries survive.
    m_store->mutableData().lastReviewIds = QMap<qint64, QString>{{42, QStringLiteral("other")}};
    if (stored)
        m_store->mutableData().lastReviewIds->insert(slackId, *stored);
    m_server->on(reviewsPath, page);

    // This is the app's first snapshot, so no listing line can mix with the review line.
    QCOMPARE(track(), line.isEmpty() ? QStringList() : QStringList{line});
    QCOMPARE(m_store->data().lastReviewIds->value(42), QStringLiteral("other"));
    const auto &ids = *m_store->data().lastReviewIds;
    // value() gives an empty string for a missing id, so contains() is needed to tell the two
    // apart.
    QCOMPARE(ids.contains(slackId) ? std::optional<QString>(ids.value(slackId)) : std::nullopt, storedAfter);
}

void TestTrackMeta::lookupFailures_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::newRow("throttled") << throttled;
    QTest::newRow("not sold in the country")
        << FakeResponse{200, readData(QStringLiteral("store/lookup-none.json")), {}, 0, false};
    QTest::newRow("connection dropped") << FakeResponse{200, {}, {}, 0, true};
}

void TestTrackMeta::lookupFailures()
{
    QFETCH(FakeResponse, answer);
    m_server->on(QStringLiteral("/lookup"), answer);
    // A full copy, so that the comparison after the run covers the whole store data, not just the
    // fields of this pass.
    const AppData before = m_store->data();

    QVERIFY(track().isEmpty());
    QCOMPARE(m_store->data(), before);
    // Charts and reviews must not be requested once the lookup has failed.
    for (const ReceivedRequest &request : m_server->requests())
        QCOMPARE(request.path, QStringLiteral("/lookup"));
}

void TestTrackMeta::storeGoneMeanwhile_data()
{
    QTest::addColumn<QString>("slowPath");
    QTest::newRow("during the lookup") << QStringLiteral("/lookup");
    QTest::newRow("during the charts") << QStringLiteral("/us/rss/top*");
    QTest::newRow("during the reviews") << reviewsPath;
}

void TestTrackMeta::storeGoneMeanwhile()
{
    QFETCH(QString, slowPath);
    const QByteArray body = slowPath == u"/lookup" ? lookup() : QByteArray("{}");
    // The long delay keeps this one request open, while the other steps use the quick answers from
    // init().
    m_server->on(slowPath, FakeResponse{200, body, {}, 10000, false});
    // The coroutine runs up to its first wait and is then held here. It must not be awaited yet,
    // because the tracker has to disappear while it is suspended.
    QCoro::Task<QStringList> task = m_tracker->tracker.refresher().trackMeta(slackApp());
    // Received paths hold no wildcard, so "/us/rss/top*" becomes "/us/rss/top" to match as a
    // prefix.
    const QString prefix = QString(slowPath).remove(u'*');
    const auto arrived = [this, &prefix] {
        const QList<ReceivedRequest> requests = m_server->requests();
        return std::any_of(requests.begin(), requests.end(), [&prefix](const ReceivedRequest &request) {
            return request.path.startsWith(prefix);
        });
    };
    // Without this wait the tracker could be destroyed before the step under test has begun.
    QTRY_VERIFY(arrived());
    // Destroying the tracker cancels the request in flight; the step ends without touching the store.
    m_tracker.reset();
    m_store.reset();
    // The cancelled task still has to finish, and with an empty result, not leave its caller
    // waiting.
    QCOMPARE(QCoro::waitFor(std::move(task)), QStringList());
}

void TestTrackMeta::refreshRunsTheAppPass()
{
    m_store->mutableData().apps = {
        slackApp(),
        {1, QStringLiteral("Bear — Markdown Notes & Journal"), std::nullopt, Platform::iphone, std::nullopt}};
    m_server->on(QStringLiteral("/lookup"), 200, lookup());
    // Tracks only Slack on the first day, so it has a snapshot and the review id r1 to compare
    // with, while the second app has neither.
    QVERIFY(track().isEmpty());
    m_clock->set(at(today.addDays(1), 9));
    m_server->on(QStringLiteral("/lookup"), 200,
                 lookup({{QStringLiteral("version"), QStringLiteral("3.4.0")}}));
    // Two reviews are newer than r1, and r3 with 1 star is the low one.
    m_server->on(
        reviewsPath,
        reviewPage({{QStringLiteral("r3"), 1}, {QStringLiteral("r2"), 5}, {QStringLiteral("r1"), 5}}));
    QStringList progress;
    connect(m_store.get(), &Store::refreshStateChanged, this, [this, &progress] {
        // The signal can arrive without a new text, so repeats are skipped. The empty check comes
        // first because last() needs an element.
        if (progress.isEmpty() || progress.last() != m_store->progress())
            progress.append(m_store->progress());
    });

    // Goes through the apps in the order of the list, which the progress texts confirm. They cut
    // the name to 20 characters, "Bear — Markdown Note", where report lines allow 25.
    QCoro::waitFor(m_tracker->tracker.refresher().refreshAll());

    // The second app's lookup gives Slack's record, which is new for it: no line of its own.
    QCOMPARE(progress,
             (QStringList{QString(), QStringLiteral("Uygulama yenileniyor: Slack"),
                          QStringLiteral("Uygulama yenileniyor: Bear — Markdown Note"), QString()}));
    QCOMPARE(m_store->data().snapshots->value(1).size(), 1);
    // Replaces the time that the launch refresh in init() had recorded.
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(today.addDays(1), 9)));
    // The change report: one notification with both lines.
    QCOMPARE(m_tracker->notifier.shown.size(), 1);
    // The 2 counts report lines, not apps, as both lines are about Slack.
    QCOMPARE(m_tracker->notifier.shown.first().title, QStringLiteral("Zarvel · değişiklik: 2"));
    QCOMPARE(m_tracker->notifier.shown.first().body,
             QStringLiteral("Slack · değişenler: Sürüm\nSlack · yeni yorum: 2, 1-2 yıldızlı: 1"));
}

QTEST_GUILESS_MAIN(TestTrackMeta)
#include "tst_track_meta.moc"
