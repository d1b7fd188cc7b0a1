/*
 * Checks how the store's JSON answers become StoreApp and SearchResponse values. Saved answers
 * show that the two ways of reading a search agree on good data: decode() takes the whole answer
 * or nothing, while decodeEachRow() leaves out the rows it can't read. Small hand-written
 * documents then settle the rules one by one: required members, wrong types, null, and integers at
 * the edge of qint64. The last tests cover the platform taken from `kind`, identity, equality and
 * hashing. The slots share no state, so they need no init() and can run in any order.
 */
#include "core/store_records.h"

#include <QFile>
#include <QTest>

#include <limits>

using namespace Zarvel;

Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<Platform>)

class TestStoreRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realAnswers_data();
    void realAnswers();
    void lookupRecordFields();
    void recordWithoutEnvelope();
    void everyMemberIsRead();
    void readingRules_data();
    void readingRules();
    void integerMembers_data();
    void integerMembers();
    void detectedPlatform_data();
    void detectedPlatform();
    void identityAndEquality();
};

namespace {
// The path is fixed at compile time through ZARVEL_SOURCE_DIR, so the working directory doesn't
// matter. A missing file ends the whole run through qFatal(), because an empty array would look
// like an unreadable answer instead.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZARVEL_SOURCE_DIR "/tests/data/store/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

// Holds just the two required members. readingRules() recognises the row by the name "First".
constexpr auto goodRow = R"({"trackId": 1, "trackName": "First"})";
} // namespace

void TestStoreRecords::realAnswers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("firstId");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<qint64>("lastId");
    // The count together with the first and last ids shows that the rows keep their order and that
    // none is lost. Where the count is 1, both ids are the same.
    QTest::newRow("search things") << fixture("mac-search-things.json") << 12 << qint64(904280696)
                                   << QStringLiteral("Things 3") << qint64(969210610);
    QTest::newRow("search slack") << fixture("mac-search-slack.json") << 39 << qint64(803453959)
                                  << QStringLiteral("Slack") << qint64(1230762386);
    QTest::newRow("search bbedit") << fixture("mac-search-bbedit.json") << 1 << qint64(404009241)
                                   << QStringLiteral("BBEdit") << qint64(404009241);
    QTest::newRow("lookup slack") << fixture("mac-lookup-slack.json") << 1 << qint64(803453959)
                                  << QStringLiteral("Slack") << qint64(803453959);
}

void TestStoreRecords::realAnswers()
{
    QFETCH(QByteArray, json);
    QFETCH(int, count);
    QFETCH(qint64, firstId);
    QFETCH(QString, firstName);
    QFETCH(qint64, lastId);

    const auto whole = SearchResponse::decode(json);
    QVERIFY(whole);
    // Comes before first() and last(), which need a list that isn't empty; a mismatch leaves the
    // slot here.
    QCOMPARE(whole->results.size(), count);
    QCOMPARE(whole->results.first().id(), firstId);
    QCOMPARE(whole->results.first().trackName, firstName);
    QCOMPARE(whole->results.last().id(), lastId);
    // Every real row reads, so reading row by row gives the same answer.
    QCOMPARE(SearchResponse::decodeEachRow(json), whole);
}

void TestStoreRecords::lookupRecordFields()
{
    const auto response = SearchResponse::decode(fixture("mac-lookup-slack.json"));
    QVERIFY(response);
    const StoreApp &app = response->results.first();
    QCOMPARE(app.sellerName, QStringLiteral("Slack Technologies, Inc."));
    // An empty optional is unequal to any plain value, so comparisons like this one also check
    // that the member was read.
    QCOMPARE(app.userRatingCount, qint64(1467));
    // The service writes whole ratings and prices without a fraction.
    QCOMPARE(app.averageUserRating, 4.0);
    QCOMPARE(app.price, 0.0);
    QCOMPARE(app.formattedPrice, QStringLiteral("Free"));
    QCOMPARE(app.artistId, qint64(453420243));
    QCOMPARE(app.primaryGenreId, qint64(12001));
    QCOMPARE(app.primaryGenreName, QStringLiteral("Business"));
    QCOMPARE(app.version, QStringLiteral("3.3.3"));
    QCOMPARE(app.currentVersionReleaseDate, QStringLiteral("2018-10-02T23:28:05Z"));
    // The size arrives as text and stays text; as a JSON number it would make the record
    // unreadable, as a row of readingRules_data() shows.
    QCOMPARE(app.fileSizeBytes, QStringLiteral("74398324"));
    QVERIFY(app.screenshotUrls);
    QCOMPARE(app.screenshotUrls->size(), 4);
    QVERIFY(app.screenshotUrls->first().endsWith(u"/source/800x500bb.jpg"));
    // Not the same as an empty list, which is what everyMemberIsRead() expects from [].
    QCOMPARE(app.ipadScreenshotUrls, std::nullopt);
    QVERIFY(app.releaseNotes->startsWith(u"All updates are important"));
    QCOMPARE(app.detectedPlatform(), Platform::mac);
}

// A bare app record, with no `results` around it, reads as a StoreApp. Both search readers must
// refuse it with std::nullopt rather than report a search that found nothing.
void TestStoreRecords::recordWithoutEnvelope()
{
    const QByteArray json = fixture("mac-lookup-things.json");
    const auto app = StoreApp::decode(json);
    QVERIFY(app);
    QCOMPARE(app->id(), qint64(1472954003));
    QCOMPARE(app->trackName, QStringLiteral("Things That Go Bump"));
    QCOMPARE(SearchResponse::decode(json), std::nullopt);
    QCOMPARE(SearchResponse::decodeEachRow(json), std::nullopt);
}

void TestStoreRecords::everyMemberIsRead()
{
    // The last two members are extras. `genreIds` is not among the members compared below and must
    // do no harm. "TrackName" holds a number, which would spoil the record if names were matched
    // without regard to case, since a numeric trackName is refused.
    const QByteArray json = R"({
        "trackId": 42, "trackName": "Notes", "artworkUrl100": "https://a/100.png", "sellerName": "Seller",
        "userRatingCount": 12, "averageUserRating": 4.5, "description": "Desc", "price": 0.99,
        "artistId": 7, "primaryGenreName": "Productivity", "kind": "software", "version": "2.0",
        "releaseNotes": "Fixes", "screenshotUrls": ["s1", "s2"], "ipadScreenshotUrls": [],
        "primaryGenreId": 6007, "currentVersionReleaseDate": "2024-01-02T03:04:05Z",
        "formattedPrice": "$0.99", "fileSizeBytes": "1024", "genreIds": ["6007"], "TrackName": 5
    })";
    StoreApp expected;
    expected.trackId = 42;
    expected.trackName = QStringLiteral("Notes");
    expected.artworkUrl100 = QStringLiteral("https://a/100.png");
    expected.sellerName = QStringLiteral("Seller");
    expected.userRatingCount = 12;
    expected.averageUserRating = 4.5;
    expected.description = QStringLiteral("Desc");
    expected.price = 0.99;
    expected.artistId = 7;
    expected.primaryGenreName = QStringLiteral("Productivity");
    expected.kind = QStringLiteral("software");
    expected.version = QStringLiteral("2.0");
    expected.releaseNotes = QStringLiteral("Fixes");
    expected.screenshotUrls = QStringList{QStringLiteral("s1"), QStringLiteral("s2")};
    expected.ipadScreenshotUrls = QStringList{};
    expected.primaryGenreId = 6007;
    expected.currentVersionReleaseDate = QStringLiteral("2024-01-02T03:04:05Z");
    expected.formattedPrice = QStringLiteral("$0.99");
    expected.fileSizeBytes = QStringLiteral("1024");
    QCOMPARE(StoreApp::decode(json), expected);

    // Null members read as absent ones.
    const QByteArray nulls = R"({"trackId": 42, "trackName": "Notes", "userRatingCount": null,
        "kind": null, "screenshotUrls": null, "fileSizeBytes": null})";
    // Members not set here keep their defaults, so equality with `bare` shows that null leaves
    // them empty. This holds for optional members only: the "trackId null" row is refused.
    StoreApp bare;
    bare.trackId = 42;
    bare.trackName = QStringLiteral("Notes");
    QCOMPARE(StoreApp::decode(nulls), bare);
}

void TestStoreRecords::readingRules_data()
{
    // An answer of one good row and `second`; -1 means the answer is unreadable.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("wholeCount");
    QTest::addColumn<int>("rowCount");

    // The first row is good, so -1 from decode() beside 1 from decodeEachRow() can only come from
    // `second`.
    const auto withSecond = [](const char *second) -> QByteArray {
        return QByteArray(R"({"resultCount": 2, "results": [)") + goodRow + ", " + second + "]}";
    };
    QTest::newRow("empty results") << QByteArray(R"({"resultCount": 0, "results": []})") << 0 << 0;
    // Without a `results` array there are no rows to choose from, so decodeEachRow() fails too. An
    // empty array, as in the row above, is a readable answer with 0 rows.
    QTest::newRow("no results member") << QByteArray(R"({"resultCount": 0})") << -1 << -1;
    QTest::newRow("results not an array") << QByteArray(R"({"results": {}})") << -1 << -1;
    QTest::newRow("not an object") << QByteArray(R"([{"trackId": 1, "trackName": "A"}])") << -1 << -1;
    QTest::newRow("not JSON") << QByteArray("Service Unavailable") << -1 << -1;
    QTest::newRow("empty body") << QByteArray() << -1 << -1;
    QTest::newRow("two good rows") << withSecond(R"({"trackId": 2, "trackName": "B", "extra": {}})") << 2
                                   << 2;
    QTest::newRow("userRatingCount null")
        << withSecond(R"({"trackId": 2, "trackName": "B", "userRatingCount": null})") << 2 << 2;
    QTest::newRow("element not an object") << withSecond("3") << -1 << 1;
    QTest::newRow("developer record without trackId")
        << withSecond(R"({"wrapperType": "artist", "artistId": 9, "artistName": "Dev"})") << -1 << 1;
    QTest::newRow("trackId null") << withSecond(R"({"trackId": null, "trackName": "B"})") << -1 << 1;
    QTest::newRow("trackId text") << withSecond(R"({"trackId": "2", "trackName": "B"})") << -1 << 1;
    QTest::newRow("no trackName") << withSecond(R"({"trackId": 2})") << -1 << 1;
    QTest::newRow("trackName a number") << withSecond(R"({"trackId": 2, "trackName": 2})") << -1 << 1;
    // A wrong type in an optional member doesn't count as absent, as null does: the whole row is
    // refused. The same goes for the rows below, down to `kind`.
    QTest::newRow("fileSizeBytes a number")
        << withSecond(R"({"trackId": 2, "trackName": "B", "fileSizeBytes": 1024})") << -1 << 1;
    QTest::newRow("release date a number")
        << withSecond(R"({"trackId": 2, "trackName": "B", "currentVersionReleaseDate": 0})") << -1 << 1;
    QTest::newRow("userRatingCount with a fraction")
        << withSecond(R"({"trackId": 2, "trackName": "B", "userRatingCount": 3.5})") << -1 << 1;
    QTest::newRow("price as text") << withSecond(R"({"trackId": 2, "trackName": "B", "price": "0.99"})") << -1
                                   << 1;
    QTest::newRow("screenshots not an array")
        << withSecond(R"({"trackId": 2, "trackName": "B", "screenshotUrls": "s1"})") << -1 << 1;
    QTest::newRow("screenshots holding a number")
        << withSecond(R"({"trackId": 2, "trackName": "B", "ipadScreenshotUrls": ["s1", 2]})") << -1 << 1;
    QTest::newRow("kind a boolean") << withSecond(R"({"trackId": 2, "trackName": "B", "kind": true})") << -1
                                    << 1;
}

void TestStoreRecords::readingRules()
{
    QFETCH(QByteArray, json);
    QFETCH(int, wholeCount);
    QFETCH(int, rowCount);

    const auto whole = SearchResponse::decode(json);
    QCOMPARE(whole ? int(whole->results.size()) : -1, wholeCount);
    const auto rows = SearchResponse::decodeEachRow(json);
    QCOMPARE(rows ? int(rows->results.size()) : -1, rowCount);
    // Whatever was dropped, the good row must still come first. The condition also keeps first()
    // away from an empty or missing list.
    if (rowCount > 0)
        QCOMPARE(rows->results.first().trackName, QStringLiteral("First"));
}

void TestStoreRecords::integerMembers_data()
{
    // Qt's own parser turns 5.0 and 1e2 into integers; only integer tokens may pass here.
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<std::optional<qint64>>("expected");
    QTest::newRow("integer") << QByteArray("5") << std::optional<qint64>(5);
    QTest::newRow("negative") << QByteArray("-5") << std::optional<qint64>(-5);
    QTest::newRow("with a zero fraction") << QByteArray("5.0") << std::optional<qint64>();
    QTest::newRow("with an exponent") << QByteArray("1e2") << std::optional<qint64>();
    // This is 2^53 + 1, the first whole number a double can't hold; read by way of a double it
    // would become 9007199254740992.
    QTest::newRow("beyond 2^53") << QByteArray("9007199254740993") << std::optional<qint64>(9007199254740993);
    QTest::newRow("largest qint64") << QByteArray("9223372036854775807")
                                    << std::optional<qint64>(std::numeric_limits<qint64>::max());
    // One more than the largest qint64: it must be refused, neither wrapped round nor held at the
    // limit.
    QTest::newRow("beyond qint64") << QByteArray("9223372036854775808") << std::optional<qint64>();
}

void TestStoreRecords::integerMembers()
{
    QFETCH(QByteArray, number);
    QFETCH(std::optional<qint64>, expected);

    const auto asTrackId = StoreApp::decode(R"({"trackName": "A", "trackId": )" + number + "}");
    QCOMPARE(asTrackId ? std::optional(asTrackId->trackId) : std::nullopt, expected);
    const auto asCount =
        StoreApp::decode(R"({"trackName": "A", "trackId": 1, "userRatingCount": )" + number + "}");
    // A refused count makes the whole record unreadable, so asCount itself is empty. The
    // conditional turns that into std::nullopt to match `expected`.
    QCOMPARE(asCount ? asCount->userRatingCount : std::nullopt, expected);
    // A double member takes any number that fits, integers included.
    const auto asPrice = StoreApp::decode(R"({"trackName": "A", "trackId": 1, "price": )" + number + "}");
    QVERIFY(asPrice);
    QCOMPARE(asPrice->price, number.toDouble());
}

void TestStoreRecords::detectedPlatform_data()
{
    QTest::addColumn<std::optional<QString>>("kind");
    QTest::addColumn<std::optional<Platform>>("expected");
    QTest::newRow("mac") << std::optional(QStringLiteral("mac-software")) << std::optional(Platform::mac);
    QTest::newRow("iphone") << std::optional(QStringLiteral("software")) << std::optional(Platform::iphone);
    // The match is exact, so the known kinds in another case give no platform.
    QTest::newRow("other case") << std::optional(QStringLiteral("Mac-Software")) << std::optional<Platform>();
    QTest::newRow("upper case") << std::optional(QStringLiteral("SOFTWARE")) << std::optional<Platform>();
    QTest::newRow("other kind") << std::optional(QStringLiteral("ebook")) << std::optional<Platform>();
    QTest::newRow("empty") << std::optional(QString()) << std::optional<Platform>();
    QTest::newRow("absent") << std::optional<QString>() << std::optional<Platform>();
}

void TestStoreRecords::detectedPlatform()
{
    QFETCH(std::optional<QString>, kind);
    QFETCH(std::optional<Platform>, expected);
    StoreApp app;
    app.kind = kind;
    QCOMPARE(app.detectedPlatform(), expected);
}

void TestStoreRecords::identityAndEquality()
{
    StoreApp app;
    app.trackId = 7;
    app.trackName = QStringLiteral("Notes");
    app.version = QStringLiteral("1.0");
    StoreApp updated = app;
    updated.version = QStringLiteral("1.1");
    QVERIFY(app != updated);
    // The id stays the same across versions while == does not: id() tells which app a record is
    // about, and equality whether its contents are the same.
    QCOMPARE(app.id(), updated.id());
    StoreApp noVersion = app;
    noVersion.version.reset();
    QVERIFY(app != noVersion);
    StoreApp copy = app;
    // Equal values must hash alike under the same seed, or lookups in QHash and QSet would miss
    // them.
    QCOMPARE(qHash(copy, 1), qHash(app, 1));

    // The values are matched to members by position, so swapping two text members in Review would
    // still compile but change what is filled in here.
    Review review{QStringLiteral("r1"),
                  QStringLiteral("Ayşe"),
                  QStringLiteral("Good"),
                  QStringLiteral("Body"),
                  5,
                  QStringLiteral("1.0"),
                  Date{100}};
    Review undated = review;
    undated.date.reset();
    QVERIFY(review != undated);
    Review same = review;
    QCOMPARE(same, review);
    QCOMPARE(qHash(same, 1), qHash(review, 1));
}

// Runs with a QCoreApplication, so no display is needed. The moc include below belongs to it,
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStoreRecords)
#include "tst_store_records.moc"
