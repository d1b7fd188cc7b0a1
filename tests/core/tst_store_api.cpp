/*
 * Runs the StoreAPI operations against a fake HTTP server and checks both the requests that reach
 * it and the values or exceptions that come back. A test first registers canned answers on the
 * server, then passes the call to outcomeOf, which yields either a value or a stored exception to
 * inspect. Answers must be registered, and a short time limit set, before the call is made. The
 * server and the client share one FakeServices object, which is rebuilt around every test row so
 * that recorded requests and limits don't carry over. The parseID test needs no server and
 * compares plain return values.
 */
#include "core/http.h"
#include "core/store_api.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

// QFETCH and addColumn carry values through QVariant, so column types that Qt doesn't register
// itself must be declared here. The macro specialises a Qt template and has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestStoreAPI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each test function, and around each row of a
    // data-driven one. They are slots because the framework finds them by name through the
    // meta-object.
    void init();
    void cleanup();
    // A slot named after a test with the suffix _data fills that test's table. Renaming one
    // without the other breaks the link, and QFETCH then finds no data.
    void searchSendsItsQuery_data();
    void searchSendsItsQuery();
    void searchOfNothingIsEmpty();
    void lookupRepairsRatings_data();
    void lookupRepairsRatings();
    void lookupOfAnAppNotSoldThere();
    void developerAppsKeepsAppRows();
    void topFreeMapsFeedRows();
    void topFreeOfAnUnreadableFeed_data();
    void topFreeOfAnUnreadableFeed();
    void misbehavingServices_data();
    void misbehavingServices();
    void cancelledByTheContext();
    void parseID_data();
    void parseID();

private:
    // Owns the server and the client for the length of one test row.
    std::unique_ptr<FakeServices> m_services;
    // Borrowed from m_services, so it must not be used after cleanup() has run and before the next
    // init().
    FakeHttpServer *m_server = nullptr;
};

namespace {
// Wraps a file from the store test data as a 200 answer with no extra headers, no delay and no
// dropped connection.
FakeResponse answer(const QString &file)
{
    return FakeResponse{200, readData(QStringLiteral("store/") + file), {}, 0, false};
}

// Keeps the order of the rows, so comparing the result checks sequence as well as membership.
QList<qint64> idsOf(const QList<StoreApp> &apps)
{
    QList<qint64> ids;
    for (const StoreApp &app : apps)
        ids.append(app.trackId);
    return ids;
}
} // namespace

void TestStoreAPI::init()
{
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestStoreAPI::cleanup()
{
    m_services.reset();
}

void TestStoreAPI::searchSendsItsQuery_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("country");
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("target");
    // Spaces are expected as %20, not as a plus sign.
    QTest::newRow("iphone, spaces") << QStringLiteral("white noise") << QStringLiteral("us")
                                    << Platform::iphone << 200
                                    << QByteArray(
                                           "/search?term=white%20noise&country=us&entity=software&limit=200");
    // Non-ASCII letters go out as percent-encoded UTF-8: ç becomes the two bytes %C3%A7. The mac
    // platform also changes the entity to macSoftware.
    QTest::newRow("mac, turkish") << QStringLiteral("Uyku Sesleri çocuk") << QStringLiteral("tr")
                                  << Platform::mac << 50
                                  << QByteArray("/search?term=Uyku%20Sesleri%20%C3%A7ocuk&country=tr"
                                                "&entity=macSoftware&limit=50");
    // Left unescaped, & would end the term early and # would start a fragment. The trailing space
    // must survive too, as %20, so the term isn't trimmed.
    QTest::newRow("delimiters stay in the term")
        << QStringLiteral("Q&A=#1 ") << QStringLiteral("gb") << Platform::iphone << 30
        << QByteArray("/search?term=Q%26A%3D%231%20&country=gb&entity=software&limit=30");
}

void TestStoreAPI::searchSendsItsQuery()
{
    QFETCH(QString, term);
    QFETCH(QString, country);
    QFETCH(Platform, platform);
    QFETCH(int, limit);
    QFETCH(QByteArray, target);
    // Every row gets the same body whatever it asked for; what varies between rows is the request
    // target.
    m_server->on(QStringLiteral("/search"), answer(QStringLiteral("mac-search-things.json")));
    const auto outcome = outcomeOf(StoreAPI::search(m_services->client(), term, country, platform, limit));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->size(), 12);
    QCOMPARE(outcome.value->first().trackName, QStringLiteral("Things 3"));
    // A row from the middle shows that the order of the answer is kept.
    QCOMPARE(outcome.value->at(3).trackId, 1128190780);
    QCOMPARE(m_server->requests().size(), 1);
    // rawTarget is compared with its percent-encoding in place, so parameter order and escaping
    // both count.
    QCOMPARE(m_server->requests().first().rawTarget, target);
}

void TestStoreAPI::searchOfNothingIsEmpty()
{
    m_server->on(QStringLiteral("/search"), answer(QStringLiteral("lookup-none.json")));
    const auto outcome = outcomeOf(StoreAPI::search(m_services->client(), QStringLiteral("zzqx"),
                                                    QStringLiteral("us"), Platform::iphone, 200));
    // Finding nothing is a success: a value is present and holds an empty list, with no exception.
    QVERIFY(outcome.value);
    QVERIFY(outcome.value->isEmpty());
}

void TestStoreAPI::lookupRepairsRatings_data()
{
    QTest::addColumn<QString>("lookupFile");
    QTest::addColumn<FakeResponse>("searchAnswer");
    // An empty searchTarget means that no search request may be sent.
    QTest::addColumn<QByteArray>("searchTarget");
    QTest::addColumn<std::optional<qint64>>("ratingCount");
    QTest::addColumn<std::optional<double>>("averageRating");
    const QByteArray iphoneSearch = "/search?term=Sleep%20Sounds&country=gb&entity=software&limit=50";
    const FakeResponse sleepSounds = answer(QStringLiteral("search-sleep-sounds.json"));
    // The search answer is on offer here, but the looked-up rating of 1467 at 4 must come back
    // without a second request.
    QTest::newRow("rated: no search")
        << QStringLiteral("mac-lookup-slack.json") << sleepSounds << QByteArray()
        << std::optional<qint64>(1467) << std::optional<double>(4);
    QTest::newRow("unrated, found by the search")
        << QStringLiteral("lookup-unrated.json") << sleepSounds << iphoneSearch << std::optional<qint64>(2481)
        << std::optional<double>(4.6);
    // The body is the same as in the row above, yet 312 and 4.1 are expected instead of 2481 and
    // 4.6, so the figures must come from the row that belongs to this app.
    QTest::newRow("unrated mac app searches the mac store")
        << QStringLiteral("lookup-unrated-mac.json") << sleepSounds
        << QByteArray("/search?term=Sleep%20Sounds%20for%20Mac&country=gb&entity=macSoftware&limit=50")
        << std::optional<qint64>(312) << std::optional<double>(4.1);
    // With no matching row the app is still returned, with a count and an average of zero.
    QTest::newRow("unrated, not among the results")
        << QStringLiteral("lookup-unrated.json") << answer(QStringLiteral("mac-search-things.json"))
        << iphoneSearch << std::optional<qint64>(0) << std::optional<double>(0);
    // The count comes from the search row, and its missing average gives an empty optional, not 0
    // as in the row above.
    QTest::newRow("search row without an average")
        << QStringLiteral("lookup-unrated.json")
        << answer(QStringLiteral("search-sleep-sounds-no-average.json")) << iphoneSearch
        << std::optional<qint64>(2481) << std::optional<double>();
    // A failed search must not fail the lookup: the app comes back with its zero ratings.
    QTest::newRow("search throttled")
        << QStringLiteral("lookup-unrated.json") << FakeResponse{403, {}, {}, 0, false} << iphoneSearch
        << std::optional<qint64>(0) << std::optional<double>(0);
    // The 5000 ms delay exceeds the 1000 ms limit that the test sets for delayed answers.
    QTest::newRow("search cut by the time-out")
        << QStringLiteral("lookup-unrated.json") << FakeResponse{200, {}, {}, 5000, false} << iphoneSearch
        << std::optional<qint64>(0) << std::optional<double>(0);
}

void TestStoreAPI::lookupRepairsRatings()
{
    QFETCH(QString, lookupFile);
    QFETCH(FakeResponse, searchAnswer);
    QFETCH(QByteArray, searchTarget);
    QFETCH(std::optional<qint64>, ratingCount);
    QFETCH(std::optional<double>, averageRating);
    const QByteArray lookupBody = readData(QStringLiteral("store/") + lookupFile);
    // The expected app is decoded from the same bytes that the server will send. The file must
    // therefore decode and hold at least one row, as neither is checked here.
    const StoreApp asLookedUp = SearchResponse::decode(lookupBody)->results.first();
    m_server->on(QStringLiteral("/lookup"), 200, lookupBody);
    m_server->on(QStringLiteral("/search"), searchAnswer);
    // Only a lingering answer meets a short limit, so a loaded machine never cuts the others.
    if (searchAnswer.delayMs > 0)
        m_services->client().setTimeoutLimit(std::chrono::milliseconds(1000));

    const auto outcome =
        outcomeOf(StoreAPI::lookup(m_services->client(), asLookedUp.trackId, QStringLiteral("gb")));
    // Two layers are checked: the outer optional says that the call finished without throwing, the
    // inner one that an app was found.
    QVERIFY(outcome.value && *outcome.value);
    const StoreApp app = **outcome.value;
    QCOMPARE(app.userRatingCount, ratingCount);
    QCOMPARE(app.averageUserRating, averageRating);
    // Puts the two rating fields back to their looked-up values, so that the full comparison
    // proves the repair touched nothing else.
    StoreApp rest = app;
    rest.userRatingCount = asLookedUp.userRatingCount;
    rest.averageUserRating = asLookedUp.averageUserRating;
    QCOMPARE(rest, asLookedUp);

    const QList<ReceivedRequest> requests = m_server->requests();
    QCOMPARE(requests.first().rawTarget,
             "/lookup?id=" + QByteArray::number(asLookedUp.trackId) + "&country=gb");
    // The lookup comes first, and a search follows it in the rows that name a searchTarget.
    QCOMPARE(requests.size(), searchTarget.isEmpty() ? 1 : 2);
    if (!searchTarget.isEmpty())
        QCOMPARE(requests.last().rawTarget, searchTarget);
}

void TestStoreAPI::lookupOfAnAppNotSoldThere()
{
    m_server->on(QStringLiteral("/lookup"), answer(QStringLiteral("lookup-none.json")));
    const auto outcome = outcomeOf(StoreAPI::lookup(m_services->client(), 803453959, QStringLiteral("cn")));
    QVERIFY(outcome.value);
    // An app that isn't sold in the country is an empty inner optional, not an exception, and it
    // triggers no search.
    QVERIFY(!*outcome.value);
    QCOMPARE(m_server->requests().size(), 1);
}

void TestStoreAPI::developerAppsKeepsAppRows()
{
    m_server->on(QStringLiteral("/lookup"), answer(QStringLiteral("developer-apps.json")));
    const auto outcome = outcomeOf(
        StoreAPI::developerApps(m_services->client(), 1500000001, QStringLiteral("de"), Platform::mac));
    QVERIFY(outcome.value);
    // The exact list fixes which rows are kept and in what order.
    QCOMPARE(idsOf(*outcome.value), (QList<qint64>{1234567890, 1234567891}));
    QCOMPARE(m_server->requests().first().rawTarget,
             QByteArray("/lookup?id=1500000001&entity=macSoftware&limit=25&country=de"));
}

void TestStoreAPI::topFreeMapsFeedRows()
{
    // Country and count are part of the path here, not query parameters, so a wrong value would
    // miss this registered answer.
    m_server->on(QStringLiteral("/api/v2/tr/apps/top-free/50/apps.json"),
                 answer(QStringLiteral("top-free.json")));
    const auto outcome = outcomeOf(StoreAPI::topFree(m_services->client(), QStringLiteral("tr"), 50));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->size(), 2);
    // Fields not set here keep their defaults, so the comparison also fails if the mapping fills
    // in anything more.
    StoreApp first;
    first.trackId = 1641486;
    first.trackName = QStringLiteral("Shop Like Mad");
    first.sellerName = QStringLiteral("Mad Shops Inc.");
    first.artworkUrl100 = QStringLiteral(
        "https://is1-ssl.mzstatic.com/image/thumb/Purple/v4/1641486/AppIcon.png/100x100bb.png");
    first.kind = QStringLiteral("software");
    QCOMPARE(outcome.value->first(), first);
    // This id doesn't fit in 32 bits, so it must be carried as a 64-bit number.
    QCOMPARE(outcome.value->last().trackId, 6448311069);
    // A missing seller is an empty optional, not an empty string.
    QCOMPARE(outcome.value->last().sellerName, std::nullopt);
}

void TestStoreAPI::topFreeOfAnUnreadableFeed_data()
{
    QTest::addColumn<QByteArray>("body");
    // The second row is complete, yet the expected list is empty: one bad row discards the whole
    // feed.
    QTest::newRow("row without a name")
        << QByteArray(R"({"feed":{"results":[{"id":"1"},{"id":"2","name":"B"}]}})");
    QTest::newRow("artist name of another type")
        << QByteArray(R"({"feed":{"results":[{"id":"1","name":"A","artistName":5}]}})");
    // The feed's ids are strings, and a JSON number in that place is not accepted.
    QTest::newRow("numeric id") << QByteArray(R"({"feed":{"results":[{"id":1,"name":"A"}]}})");
    QTest::newRow("no feed") << QByteArray(R"({"results":[{"id":"1","name":"A"}]})");
}

void TestStoreAPI::topFreeOfAnUnreadableFeed()
{
    QFETCH(QByteArray, body);
    m_server->on(QStringLiteral("/api/v2/us/apps/top-free/10/apps.json"), 200, body);
    const auto outcome = outcomeOf(StoreAPI::topFree(m_services->client(), QStringLiteral("us"), 10));
    // An unreadable feed ends in a value, not an exception.
    QVERIFY(outcome.value);
    QVERIFY(outcome.value->isEmpty());
}

// What the live services do when they misbehave: the throwing operations throw, the others give
// nothing, and none crashes or makes up a value.
void TestStoreAPI::misbehavingServices_data()
{
    QTest::addColumn<FakeResponse>("response");
    // Tells which exception the throwing operations must raise: TransportError if true,
    // DecodingError if false. The 403 and 503 rows are false, so an error status with an
    // unreadable body counts as a decoding failure.
    QTest::addColumn<bool>("transportFailure");
    QTest::newRow("throttled: 403, empty body") << FakeResponse{403, {}, {}, 0, false} << false;
    QTest::newRow("html error page") << FakeResponse{503,
                                                     readData(QStringLiteral("store/error-page.html")),
                                                     {{"Content-Type", "text/html"}},
                                                     0,
                                                     false}
                                     << false;
    QTest::newRow("record without the envelope") << answer(QStringLiteral("mac-lookup-things.json")) << false;
    // The body itself is a valid empty result, so the delay alone makes this row fail.
    QTest::newRow("cut by the time-out") << FakeResponse{200, "{\"results\":[]}", {}, 5000, false} << true;
    QTest::newRow("connection dropped") << FakeResponse{200, {}, {}, 0, true} << true;
}

void TestStoreAPI::misbehavingServices()
{
    QFETCH(FakeResponse, response);
    QFETCH(bool, transportFailure);
    // The fallback answers whatever path is asked for, so one response serves all four operations
    // below.
    m_server->setFallback(response);
    // Every answer lingers alike, so nothing here must come within the limit.
    if (response.delayMs > 0)
        m_services->client().setTimeoutLimit(std::chrono::milliseconds(100));
    const QString us = QStringLiteral("us");

    // The null check must come first, since rethrowing an empty exception_ptr is undefined. A
    // failed QVERIFY returns from the lambda alone, so the later checks still run. An exception of
    // any other type leaves the lambda uncaught.
    const auto checkThrows = [&](const std::exception_ptr &error) {
        QVERIFY(error);
        try {
            std::rethrow_exception(error);
        } catch (const Http::TransportError &) {
            QVERIFY(transportFailure);
        } catch (const StoreAPI::DecodingError &) {
            QVERIFY(!transportFailure);
        }
    };
    checkThrows(
        outcomeOf(StoreAPI::search(m_services->client(), QStringLiteral("notes"), us, Platform::iphone, 200))
            .error);
    checkThrows(outcomeOf(StoreAPI::lookup(m_services->client(), 904280696, us)).error);
    // An empty optional doesn't equal an empty list, so this also proves that the call returned
    // normally.
    QCOMPARE(outcomeOf(StoreAPI::developerApps(m_services->client(), 1, us, Platform::iphone)).value,
             QList<StoreApp>());
    QCOMPARE(outcomeOf(StoreAPI::topFree(m_services->client(), us, 50)).value, QList<StoreApp>());
}

void TestStoreAPI::cancelledByTheContext()
{
    // The long delay keeps the request pending while the context is destroyed.
    m_server->setFallback(FakeResponse{200, "{\"results\":[]}", {}, 5000, false});
    auto *context = new QObject;
    // Waiting for the server to receive the request means that the cancellation hits a call
    // already under way. The context has no parent; this deleteLater is what frees it.
    connect(m_server, &FakeHttpServer::requestReceived, context, &QObject::deleteLater);
    const auto searched = outcomeOf(StoreAPI::search(m_services->client(), QStringLiteral("notes"),
                                                     QStringLiteral("us"), Platform::iphone, 200, context));
    const auto error = searched.errorAs<Http::TransportError>();
    QVERIFY(error);
    // Time-outs and dropped connections arrive as the same exception type, so the kind has to be
    // checked as well.
    QCOMPARE(error->kind(), Http::TransportError::Kind::Cancelled);
}

void TestStoreAPI::parseID_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint64>>("id");
    // Surrounding white space, including a line break, is ignored.
    QTest::newRow("digits with spaces") << QStringLiteral("  1234567 \n") << std::optional<qint64>(1234567);
    QTest::newRow("short number") << QStringLiteral("42") << std::optional<qint64>(42);
    QTest::newRow("plus sign") << QStringLiteral("+42") << std::optional<qint64>(42);
    // Only the digits after "id" count: the 3 in the app's name and the 12 in the query are passed
    // over.
    QTest::newRow("store link") << QStringLiteral("https://apps.apple.com/us/app/things-3/id904280696?mt=12")
                                << std::optional<qint64>(904280696);
    QTest::newRow("first match wins")
        << QStringLiteral("id1234567 then id7654321") << std::optional<qint64>(1234567);
    // Five digits after "id" are too few, although a bare number as short as 42 is accepted.
    QTest::newRow("five digits after id")
        << QStringLiteral("apps.apple.com/app/id12345") << std::optional<qint64>();
    QTest::newRow("upper-case ID") << QStringLiteral("ID1234567") << std::optional<qint64>();
    QTest::newRow("empty") << QString() << std::optional<qint64>();
    QTest::newRow("sign alone") << QStringLiteral("+") << std::optional<qint64>();
    // A number beyond 64 bits gives no id instead of a wrapped or clipped one; the next row asks
    // the same of a link.
    QTest::newRow("number too large") << QStringLiteral("99999999999999999999") << std::optional<qint64>();
    QTest::newRow("link id too large")
        << QStringLiteral("x/id99999999999999999999") << std::optional<qint64>();
    // This is 2^63 - 1, the top of the qint64 range, and must still be accepted.
    QTest::newRow("largest") << QStringLiteral("9223372036854775807")
                             << std::optional<qint64>(9223372036854775807);
    // White space is dropped at the ends but not between digits, so this doesn't become 1234.
    QTest::newRow("inner space") << QStringLiteral("12 34") << std::optional<qint64>();
    QTest::newRow("arabic-indic digits") << QStringLiteral("١٢٣") << std::optional<qint64>();
}

void TestStoreAPI::parseID()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint64>, id);
    QCOMPARE(StoreAPI::parseID(text), id);
}

// Supplies main() with a QCoreApplication, which gives an event loop without needing a display.
// The .moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStoreAPI)
#include "tst_store_api.moc"
