/*
 * Drives the review, chart and also-like calls against a fake store server and checks both what
 * they return and which requests they send. A test scripts answers by path, runs the call through
 * outcomeOf, then compares the value with the expected one and looks at the requests the server
 * recorded. The server belongs to m_services, which is built anew for every table row, so recorded
 * requests start from none. Across the tables a failed fetch is expected to give a shorter or
 * empty result, not an error.
 */
#include "core/http.h"
#include "core/insights_feeds.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

// Test tables hold their cells by meta type, so the types passed to addColumn and QFETCH below are
// declared here.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Platform)

class TestInsightsFeeds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function, and again for each row of a
    // table. The _data functions run outside that pair, so they must not touch m_services or
    // m_server.
    void init();
    void cleanup();
    void reviewsMapsEntries();
    void reviewsSurviveOddEntries();
    void reviewsPaging_data();
    void reviewsPaging();
    void chartFeeds_data();
    void chartFeeds();
    void chartPositions_data();
    void chartPositions();
    void alsoLikeInPageOrder();
    void alsoLikeLooksUpThirty();
    void alsoLikeFailures_data();
    void alsoLikeFailures();

private:
    std::unique_ptr<FakeServices> m_services;
    // Borrowed from m_services, so it may be used only between init and cleanup and is not deleted
    // here.
    FakeHttpServer *m_server = nullptr;
};

namespace {

// Wraps a stored file in a plain 200 answer. The last field stays false, which is what sets it
// apart from `dropped`.
FakeResponse answer(const QString &file)
{
    return FakeResponse{200, readData(QStringLiteral("store/") + file), {}, 0, false};
}

const FakeResponse throttled{403, {}, {}, 0, false};
// The true at the end makes the server close the connection without answering; the status of 200
// does not turn it into a success.
const FakeResponse dropped{200, {}, {}, 0, true};

// Builds the path the server is scripted with, and the one requests are later compared to, so both
// change together. Pages count from 1.
QString reviewPage(const QString &country, int page, qint64 appId)
{
    return u'/' + country + QStringLiteral("/rss/customerreviews/page=") + QString::number(page) +
           QStringLiteral("/id=") + QString::number(appId) + QStringLiteral("/sortby=mostrecent/json");
}

// A lookup answer holding a copy of one real record for each id, in the order given.
QByteArray lookupAnswer(const QList<qint64> &ids)
{
    const QJsonObject record =
        QJsonDocument::fromJson(readData(QStringLiteral("store/mac-lookup-slack.json")))
            .object()
            .value(u"results")
            .toArray()
            .first()
            .toObject();
    QJsonArray results;
    for (const qint64 id : ids) {
        // The row is a copy, so replacing trackId leaves `record` untouched for the next id.
        // Everything but the id is therefore the same in all rows, and tests can tell them apart
        // by trackId alone.
        QJsonObject row = record;
        row.insert(QStringLiteral("trackId"), id);
        results.append(row);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("resultCount"), results.size()},
                                     {QStringLiteral("results"), results}})
        .toJson(QJsonDocument::Compact);
}

// A store page that lists the ids as bought together.
QByteArray pageListing(const QList<qint64> &ids)
{
    // The joined pieces do not form a well-formed JSON document, yet alsoLikeLooksUpThirty expects
    // the ids to be found in it. The exact wording around an id is what matters, so keep the keys,
    // their order and the spacing when editing.
    QByteArray page = "<html><body><script>{\"shelves\":[";
    for (const qint64 id : ids)
        page += "{\"sectionId\":\"customers-also-bought-apps\"}],\"eventType\":\"click\",\"targetType\":"
                "\"lockup\","
                "\"targetId\":\"" +
                QByteArray::number(id) + "\"},";
    return page + "]}</script></body></html>";
}

// Keeps the order of the apps, so comparing the result checks the order as well as the members.
QList<qint64> idsOf(const QList<StoreApp> &apps)
{
    QList<qint64> ids;
    for (const StoreApp &app : apps)
        ids.append(app.trackId);
    return ids;
}

} // namespace

void TestInsightsFeeds::init()
{
    // New services for each run keep scripted paths and recorded requests of one row from leaking
    // into the next, which the request counts depend on.
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestInsightsFeeds::cleanup()
{
    m_services.reset();
}

void TestInsightsFeeds::reviewsMapsEntries()
{
    // Only page 1 is scripted and only one page is asked for, so the four reviews must come from
    // this one file.
    m_server->on(reviewPage(QStringLiteral("gb"), 1, 1510826067),
                 answer(QStringLiteral("reviews-1510826067_gb_1.json")));
    const auto outcome =
        outcomeOf(Insights::reviews(m_services->client(), 1510826067, QStringLiteral("gb"), 1));
    QVERIFY(outcome.value);
    const QList<Review> reviews = *outcome.value;
    QCOMPARE(reviews.size(), 4);
    // The values are matched to the members of Review by position, so changing the member order
    // there means changing this list too.
    const Review expected{
        QStringLiteral("6504352127"),
        QStringLiteral("immeallme"),
        QStringLiteral("Amazing photos integration"),
        QStringLiteral("Such a great app for checking off which sites you've visited. If you're "
                       "unsure which ones you've visited, just link up your photos and it'll "
                       "show you which places you've been to! 👏"),
        5,
        QStringLiteral("1.1.0"),
        std::nullopt};
    QCOMPARE(reviews.first(), expected);
    QCOMPARE(reviews.last().id, QStringLiteral("6091772301"));
    QCOMPARE(m_server->requests().size(), 1);
    // rawTarget is the target as sent, query included, so this also proves that nothing is
    // appended to the path.
    QCOMPARE(m_server->requests().first().rawTarget,
             QByteArray("/gb/rss/customerreviews/page=1/id=1510826067/sortby=mostrecent/json"));
}

// Shows that one unusable entry costs only itself: the entries around it are still returned, in
// feed order, with whatever fields could be read.
void TestInsightsFeeds::reviewsSurviveOddEntries()
{
    m_server->on(reviewPage(QStringLiteral("us"), 1, 42), answer(QStringLiteral("reviews-oddities.json")));
    const auto outcome = outcomeOf(Insights::reviews(m_services->client(), 42, QStringLiteral("us"), 1));
    QVERIFY(outcome.value);
    const QList<Review> reviews = *outcome.value;
    // "five" is not a rating: that entry is left out.
    QCOMPARE(reviews.size(), 4);
    QCOMPARE(reviews[0].id, QStringLiteral("101"));
    // A null QString equals an empty one in Qt, so this holds for either.
    QCOMPARE(reviews[0].author, QString());
    // QDateTime compares moments in time, so an entry written with another zone offset would still
    // match if it names the same instant.
    QCOMPARE(reviews[0].date->toDateTime(),
             QDateTime::fromString(QStringLiteral("2024-05-01T19:34:56Z"), Qt::ISODate));
    QCOMPARE(reviews[1].id, QStringLiteral("103"));
    QCOMPARE(reviews[1].rating, 2);
    QCOMPARE(reviews[1].version, QString());
    QVERIFY(!reviews[1].date);
    // A signed rating reads as a number; a date with a fraction is not an internet date-time.
    QCOMPARE(reviews[2].rating, 3);
    QVERIFY(!reviews[2].date);
    QCOMPARE(reviews[3].date->toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(8, 0), Qt::UTC));
}

// `pages` is the number of pages asked for, `answers` the scripted pages from page 1 on, `reviews`
// the total expected and `requests` how many different pages may be fetched. Most rows script a
// good page behind the point where paging must stop, so that going too far changes the result.
void TestInsightsFeeds::reviewsPaging_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<FakeResponse>>("answers");
    QTest::addColumn<int>("reviews");
    QTest::addColumn<int>("requests");

    // The names give the number of reviews a page yields: 4, 50 and 1, and none for noEntry. The
    // totals below are sums of these.
    const FakeResponse four = answer(QStringLiteral("reviews-1510826067_gb_1.json"));
    const FakeResponse fifty = answer(QStringLiteral("reviews-497799835_cn_10.json"));
    const FakeResponse single = answer(QStringLiteral("reviews-single-entry.json"));
    const FakeResponse noEntry = answer(QStringLiteral("reviews-1510826067_gb_2.json"));
    // Pages 1 and 2 give 4 + 50 = 54. The third is dropped, so the fourth is not asked for, and
    // what was gathered before is kept.
    QTest::newRow("third of four pages fails")
        << 4 << QList<FakeResponse>{four, fifty, dropped, four} << 54 << 3;
    // Stops at page 2, so the 4 reviews of page 3 are not added and the total stays 4.
    QTest::newRow("page past the end has no entry")
        << 3 << QList<FakeResponse>{four, noEntry, four} << 4 << 2;
    QTest::newRow("unknown app") << 2
                                 << QList<FakeResponse>{answer(QStringLiteral("reviews-100000000_gb_1.json"))}
                                 << 0 << 1;
    // A feed with a single review holds an object in place of an array. It counts as one review
    // and paging goes on: 1 + 4 = 5.
    QTest::newRow("single entry object") << 2 << QList<FakeResponse>{single, four} << 5 << 2;
    // Paging depends on the page having entries, not on any being usable: 0 + 4 = 4 after two
    // requests. Compare the empty array in the last row, which stops paging.
    QTest::newRow("page whose entries are all skipped goes on")
        << 2 << QList<FakeResponse>{answer(QStringLiteral("reviews-invalid_rating.json")), four} << 4 << 2;
    QTest::newRow("throttled: 403 with an empty body") << 2 << QList<FakeResponse>{throttled, four} << 0 << 1;
    // Ten pages of 50 make 500. The eleventh is still requested, hence 11 requests, but its text
    // adds nothing.
    QTest::newRow("page 11 answers plain text")
        << 11
        << QList<FakeResponse>{fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               fifty,
                               answer(QStringLiteral("reviews-555731861_us_11.json"))}
        << 500 << 11;
    // An array element that is no object spoils the whole page and ends paging, unlike an entry
    // with a bad rating, which is merely skipped.
    QTest::newRow("entry array with a non-object")
        << 2
        << QList<FakeResponse>{FakeResponse{200,
                                            R"({"feed":{"entry":[{"im:rating":{"label":"5"}},3]}})",
                                            {},
                                            0,
                                            false},
                               four}
        << 0 << 1;
    QTest::newRow("empty entry array")
        << 2 << QList<FakeResponse>{FakeResponse{200, R"({"feed":{"entry":[]}})", {}, 0, false}, four} << 0
        << 1;
}

void TestInsightsFeeds::reviewsPaging()
{
    QFETCH(int, pages);
    QFETCH(QList<FakeResponse>, answers);
    QFETCH(int, reviews);
    QFETCH(int, requests);
    // Pages count from 1 and the list from 0, hence the shift by one.
    for (int page = 1; page <= answers.size(); ++page)
        m_server->on(reviewPage(QStringLiteral("cn"), page, 7), answers[page - 1]);

    const auto outcome = outcomeOf(Insights::reviews(m_services->client(), 7, QStringLiteral("cn"), pages));
    // Holds for every row, the failing ones too: trouble on a page ends in a shorter list, never
    // in a missing value.
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->size(), reviews);
    // Qt sends a GET once more when the connection closes before an answer.
    QStringList paths;
    for (const ReceivedRequest &request : m_server->requests()) {
        // Merges only neighbouring repeats. In the dropped row, pages 1, 2, 3, 3 become 1, 2, 3,
        // while a later return to an earlier page would still show up as a difference.
        if (paths.isEmpty() || paths.last() != request.path)
            paths.append(request.path);
    }
    QStringList expected;
    for (int page = 1; page <= requests; ++page)
        expected.append(reviewPage(QStringLiteral("cn"), page, 7));
    QCOMPARE(paths, expected);
}

// `free` and `mac` choose the feed name, and a genre adds a path segment to the category feed
// alone; the overall feed never has one.
void TestInsightsFeeds::chartFeeds_data()
{
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("mac");
    QTest::addColumn<std::optional<qint64>>("genre");
    QTest::addColumn<QString>("categoryPath");
    QTest::addColumn<QString>("overallPath");
    QTest::newRow("free iphone") << true << false << std::optional<qint64>(6014)
                                 << QStringLiteral("/de/rss/topfreeapplications/limit=200/genre=6014/json")
                                 << QStringLiteral("/de/rss/topfreeapplications/limit=200/json");
    QTest::newRow("paid iphone") << false << false << std::optional<qint64>(6014)
                                 << QStringLiteral("/de/rss/toppaidapplications/limit=200/genre=6014/json")
                                 << QStringLiteral("/de/rss/toppaidapplications/limit=200/json");
    QTest::newRow("free mac") << true << true << std::optional<qint64>(12001)
                              << QStringLiteral("/de/rss/topfreemacapps/limit=200/genre=12001/json")
                              << QStringLiteral("/de/rss/topfreemacapps/limit=200/json");
    // Without a genre both paths are the same, and the expected list holds that path twice. The
    // call must therefore send two requests even here.
    QTest::newRow("paid mac, no genre")
        << false << true << std::optional<qint64>() << QStringLiteral("/de/rss/toppaidmacapps/limit=200/json")
        << QStringLiteral("/de/rss/toppaidmacapps/limit=200/json");
}

void TestInsightsFeeds::chartFeeds()
{
    QFETCH(bool, free);
    QFETCH(bool, mac);
    QFETCH(std::optional<qint64>, genre);
    QFETCH(QString, categoryPath);
    QFETCH(QString, overallPath);
    m_server->on(categoryPath, answer(QStringLiteral("chart-100.json")));
    m_server->on(overallPath, answer(QStringLiteral("chart-100.json")));

    const auto outcome = outcomeOf(
        Insights::chartRank(m_services->client(), 1500000017, genre, QStringLiteral("de"), free, mac));
    QVERIFY(outcome.value);
    // The app is the 17th in the stored chart, and both feeds answer with that chart, so both
    // places are 17.
    QCOMPARE(*outcome.value, (Insights::ChartRank{17, 17}));
    QStringList paths;
    for (const ReceivedRequest &request : m_server->requests())
        paths.append(request.path);
    // Sorting both lists leaves open which of the two feeds is requested first.
    paths.sort();
    QStringList expected{categoryPath, overallPath};
    expected.sort();
    QCOMPARE(paths, expected);
}

// The two feeds are scripted separately, so that rows can break one and show that the other still
// gives its place. An empty optional means no place is known, whether the app is not listed or the
// feed could not be read.
void TestInsightsFeeds::chartPositions_data()
{
    QTest::addColumn<qint64>("appId");
    QTest::addColumn<FakeResponse>("categoryAnswer");
    QTest::addColumn<FakeResponse>("overallAnswer");
    QTest::addColumn<std::optional<qint64>>("category");
    QTest::addColumn<std::optional<qint64>>("overall");
    const FakeResponse chart = answer(QStringLiteral("chart-100.json"));
    const auto feed = [](const QByteArray &body) { return FakeResponse{200, body, {}, 0, false}; };
    QTest::newRow("first row") << qint64(1500000001) << chart << chart << std::optional<qint64>(1)
                               << std::optional<qint64>(1);
    QTest::newRow("last of a 100-row chart")
        << qint64(1500000099) << chart << chart << std::optional<qint64>(99) << std::optional<qint64>(99);
    QTest::newRow("not among the rows the feed gives")
        << qint64(1500000150) << chart << chart << std::optional<qint64>() << std::optional<qint64>();
    QTest::newRow("category throttled, overall read")
        << qint64(1500000017) << throttled << chart << std::optional<qint64>() << std::optional<qint64>(17);
    QTest::newRow("category read, overall dropped")
        << qint64(1500000017) << chart << dropped << std::optional<qint64>(17) << std::optional<qint64>();
    QTest::newRow("entry not an array") << qint64(1500000001) << feed(R"({"feed":{"entry":{"id":{}}}})")
                                        << chart << std::optional<qint64>() << std::optional<qint64>(1);
    QTest::newRow("empty feed object") << qint64(1500000001) << feed(R"({"feed":{}})") << chart
                                       << std::optional<qint64>() << std::optional<qint64>(1);
    // Ids are matched as written: "01" is not app 1, though it has the same numeric value. In the
    // overall feed a numeric 1 comes before the text "1", and the expected place is still 1, not
    // 2.
    QTest::newRow("id written with a leading zero is another id")
        << qint64(1) << feed(R"({"feed":{"entry":[{"id":{"attributes":{"im:id":"01"}}}]}})")
        << feed(
               R"({"feed":{"entry":[{"id":{"attributes":{"im:id":1}}},{"id":{"attributes":{"im:id":"1"}}}]}})")
        << std::optional<qint64>() << std::optional<qint64>(1);
}

void TestInsightsFeeds::chartPositions()
{
    QFETCH(qint64, appId);
    QFETCH(FakeResponse, categoryAnswer);
    QFETCH(FakeResponse, overallAnswer);
    QFETCH(std::optional<qint64>, category);
    QFETCH(std::optional<qint64>, overall);
    // These paths must agree with the arguments of the call below: us, genre 6014, free and not
    // mac.
    m_server->on(QStringLiteral("/us/rss/topfreeapplications/limit=200/genre=6014/json"), categoryAnswer);
    m_server->on(QStringLiteral("/us/rss/topfreeapplications/limit=200/json"), overallAnswer);

    const auto outcome =
        outcomeOf(Insights::chartRank(m_services->client(), appId, 6014, QStringLiteral("us"), true, false));
    QVERIFY(outcome.value);
    // Compared one by one, so a failure names the feed that is off.
    QCOMPARE(outcome.value->category, category);
    QCOMPARE(outcome.value->overall, overall);
}

void TestInsightsFeeds::alsoLikeInPageOrder()
{
    // Paths are scripted without a query; the request checked below carries ?platform=iphone and
    // still gets this answer.
    m_server->on(QStringLiteral("/tr/app/id1500000001"), answer(QStringLiteral("page-also-bought.html")));
    // The lookup answers in its own order and with an app the page did not list.
    m_server->on(QStringLiteral("/lookup"), 200,
                 lookupAnswer({1500000077, 1500000004, 1500000002, 1500000003}));

    const auto outcome = outcomeOf(
        Insights::alsoLike(m_services->client(), 1500000001, QStringLiteral("tr"), Platform::iphone));
    QVERIFY(outcome.value);
    // The listed apps come first, in page order, although the lookup gave 4 before 2 and 3. The
    // unlisted 1500000077 moves from first to last instead of being dropped.
    QCOMPARE(idsOf(*outcome.value), (QList<qint64>{1500000002, 1500000003, 1500000004, 1500000077}));

    const QList<ReceivedRequest> requests = m_server->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].rawTarget, QByteArray("/tr/app/id1500000001?platform=iphone"));
    // The page is fetched with a browser's user agent, set for this request alone.
    QCOMPARE(
        requests[0].headers.value("user-agent"),
        QByteArray("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Safari/605.1.15"));
    // The ids go out in page order, joined by plain commas, with the country taken from the page's
    // store.
    QCOMPARE(requests[1].rawTarget, QByteArray("/lookup?id=1500000002,1500000003,1500000004&country=tr"));
    // The lookup goes with the loader's defaults.
    QVERIFY(requests[1].headers.value("user-agent") != requests[0].headers.value("user-agent"));
}

// The page lists 40 apps, but only the first 30, 1600000001 to 1600000030, may be looked up and
// returned.
void TestInsightsFeeds::alsoLikeLooksUpThirty()
{
    QList<qint64> listed;
    for (qint64 id = 1600000001; id <= 1600000040; ++id)
        listed.append(id);
    m_server->on(QStringLiteral("/us/app/id5"), 200, pageListing(listed));
    m_server->on(QStringLiteral("/lookup"), 200, lookupAnswer(listed.mid(0, 30)));

    const auto outcome =
        outcomeOf(Insights::alsoLike(m_services->client(), 5, QStringLiteral("us"), Platform::mac));
    QVERIFY(outcome.value);
    QCOMPARE(idsOf(*outcome.value), listed.mid(0, 30));
    QCOMPARE(m_server->requests().first().rawTarget, QByteArray("/us/app/id5?platform=mac"));
    QStringList ids;
    for (const qint64 id : listed.mid(0, 30))
        ids.append(QString::number(id));
    // The lookup is the last request. Checking its ids shows that the cut is made before asking,
    // not on the answer.
    QCOMPARE(m_server->requests().last().query.queryItemValue(QStringLiteral("id")), ids.join(u','));
}

// Every row must end in an empty list; `lookedUp` tells whether the failure comes before or after
// the lookup. Where it must not be reached, `records` stands ready with two good apps, so an
// unwanted lookup would be noticed.
void TestInsightsFeeds::alsoLikeFailures_data()
{
    QTest::addColumn<FakeResponse>("page");
    QTest::addColumn<FakeResponse>("lookup");
    QTest::addColumn<bool>("lookedUp");
    const FakeResponse listing{200, pageListing({2, 3}), {}, 0, false};
    const FakeResponse records{200, lookupAnswer({2, 3}), {}, 0, false};
    QTest::newRow("page not fetched") << dropped << records << false;
    // The ids are readable, but the bytes 0xff and 0xfe cannot occur in UTF-8, and the page is
    // refused as a whole.
    QTest::newRow("page not UTF-8") << FakeResponse{200, pageListing({2, 3}) + "\xff\xfe", {}, 0, false}
                                    << records << false;
    QTest::newRow("nothing listed") << answer(QStringLiteral("error-page.html")) << records << false;
    // The test asks about app 1, so its own id is left out, both times, and no id remains to look
    // up.
    QTest::newRow("only the app itself")
        << FakeResponse{200, pageListing({1, 1}), {}, 0, false} << records << false;
    QTest::newRow("lookup throttled") << listing << throttled << true;
    QTest::newRow("lookup dropped") << listing << dropped << true;
    QTest::newRow("lookup with a bad row")
        << listing << FakeResponse{200, R"({"resultCount":1,"results":[{"trackId":"x"}]})", {}, 0, false}
        << true;
}

void TestInsightsFeeds::alsoLikeFailures()
{
    QFETCH(FakeResponse, page);
    QFETCH(FakeResponse, lookup);
    QFETCH(bool, lookedUp);
    m_server->on(QStringLiteral("/us/app/id1"), page);
    m_server->on(QStringLiteral("/lookup"), lookup);

    const auto outcome =
        outcomeOf(Insights::alsoLike(m_services->client(), 1, QStringLiteral("us"), Platform::iphone));
    // A failure reads as "no similar apps": the value is there and empty.
    QVERIFY(outcome.value);
    QVERIFY(outcome.value->isEmpty());
    // Asks whether there was any lookup, not how many, because a dropped one may be sent twice.
    QCOMPARE(!m_server->requestsTo(QStringLiteral("/lookup")).isEmpty(), lookedUp);
}

// Runs without a GUI. The moc include after it is needed because the Q_OBJECT class is defined in
// a source file.
QTEST_GUILESS_MAIN(TestInsightsFeeds)
#include "tst_insights_feeds.moc"
