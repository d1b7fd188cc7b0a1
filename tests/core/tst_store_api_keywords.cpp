/*
 * Checks StoreAPI's keyword helpers with tables of rows: the storefront header, two scores, the
 * terms drawn from an app's texts, and the suggestions with their fallback to a search. Each
 * `_data` slot fills the columns that the slot of the same name fetches, and Qt Test runs init()
 * and cleanup() around each row, so one row's fake answers and time limit don't reach the next.
 * The first four tests call plain functions; the suggestion tests register answers on the fake
 * server, run the call through outcomeOf() and look at what came back.
 */
#include "core/http.h"
#include "core/store_api.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

// addColumn() and QFETCH pass values through Qt's meta-type system, so these types are declared
// before their first use. A list of a declared type, such as the `counts` column, needs no line of
// its own.
Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

// Terms grouped by rank: the order inside a group (equal scores) is free.
using Ranked = QList<QStringList>;

class TestStoreAPIKeywords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void storefront_data();
    void storefront();
    void difficulty_data();
    void difficulty();
    void popularityEstimate_data();
    void popularityEstimate();
    void candidateTerms_data();
    void candidateTerms();
    void suggestions_data();
    void suggestions();
    void fallbackKeepsTwelve();

private:
    std::unique_ptr<FakeServices> m_services;
    // Points into m_services, so it is valid only from init() to cleanup().
    FakeHttpServer *m_server = nullptr;
};

namespace {
const QString hintsPath = QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints");

FakeResponse file(const QString &name)
{
    return FakeResponse{200, readData(name), {{"Content-Type", "text/xml"}}, 0, false};
}

// The apps share one id and name, so scores can differ only through the counts, the number of
// results and the term.
StoreApp appRated(std::optional<qint64> count)
{
    StoreApp app;
    app.trackId = 1;
    app.trackName = QStringLiteral("App");
    app.userRatingCount = count;
    return app;
}

// Takes slices of `actual` as long as each expected group and sorts both sides: for {{a}, {b, c}}
// the list a, c, b passes and c, a, b fails. The last comparison catches surplus terms. A failed
// QCOMPARE returns from this helper alone, so the failure is recorded but the caller runs on.
void compareRanked(const QStringList &actual, const Ranked &expected)
{
    qsizetype at = 0;
    for (QStringList group : expected) {
        QStringList got = actual.mid(at, group.size());
        got.sort();
        group.sort();
        QCOMPARE(got, group);
        at += group.size();
    }
    QCOMPARE(actual.size(), at);
}
} // namespace

void TestStoreAPIKeywords::init()
{
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestStoreAPIKeywords::cleanup()
{
    m_services.reset();
}

void TestStoreAPIKeywords::storefront_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("header");
    QTest::newRow("tr") << QStringLiteral("tr") << QStringLiteral("143480,29");
    QTest::newRow("us") << QStringLiteral("us") << QStringLiteral("143441,29");
    QTest::newRow("br") << QStringLiteral("br") << QStringLiteral("143503,29");
    QTest::newRow("se, the last row") << QStringLiteral("se") << QStringLiteral("143456,29");
    QTest::newRow("supported but not in the table") << QStringLiteral("no") << QStringLiteral("143441,29");
    QTest::newRow("upper case") << QStringLiteral("TR") << QStringLiteral("143441,29");
    QTest::newRow("empty") << QString() << QStringLiteral("143441,29");
}

void TestStoreAPIKeywords::storefront()
{
    QFETCH(QString, country);
    QFETCH(QString, header);
    QCOMPARE(StoreAPI::storefront(country), header);
}

void TestStoreAPIKeywords::difficulty_data()
{
    QTest::addColumn<QList<std::optional<qint64>>>("counts");
    QTest::addColumn<int>("expected");
    using Counts = QList<std::optional<qint64>>;
    // Parentheses and braces differ here: Counts(10, 1000) is ten apps with 1,000 ratings each,
    // while Counts{10} is one app with ten ratings.
    QTest::newRow("no results") << Counts{} << 0;
    QTest::newRow("ten without counts") << Counts(10, std::nullopt) << 0;
    // The expected scores fit a mean of log10(count) in which 6, a million ratings, is worth 100.
    // Here (2 + 4) / 2 = 3, and 3 / 6 gives 50.
    QTest::newRow("100 and 10,000") << Counts{100, 10000} << 50;
    QTest::newRow("ten of 1,000") << Counts(10, 1000) << 50;
    QTest::newRow("a million or more") << Counts(10, 1000000000) << 100;
    // One sixth of 100 is 16.67, so 16 means truncation, not rounding.
    QTest::newRow("fraction cut off") << Counts{10} << 16;
    // log10(0) is not finite, so 0 has to be taken as 1, whose logarithm is 0: (3 + 0) / 2 = 1.5,
    // and 1.5 / 6 gives 25.
    QTest::newRow("zero counts as one") << Counts{1000, 0} << 25;
    // A mean over all thirty apps would give 33, so 100 shows that the twenty at the end are left
    // out.
    QTest::newRow("only the top ten count") << Counts(10, 1000000) + Counts(20, 0) << 100;
}

void TestStoreAPIKeywords::difficulty()
{
    QFETCH(QList<std::optional<qint64>>, counts);
    QFETCH(int, expected);
    QList<StoreApp> results;
    for (const auto &count : counts)
        results.append(appRated(count));
    QCOMPARE(StoreAPI::difficulty(results), expected);
}

void TestStoreAPIKeywords::popularityEstimate_data()
{
    QTest::addColumn<int>("resultCount");
    QTest::addColumn<QList<qint64>>("leaders");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("expected");
    QTest::newRow("one word, no results") << 0 << QList<qint64>{} << QStringLiteral("sleep") << 15;
    QTest::newRow("two words, no results") << 0 << QList<qint64>{} << QStringLiteral("white noise") << 5;
    QTest::newRow("100 results, leaders of 10,000")
        << 100 << QList<qint64>{10000, 10000, 10000} << QStringLiteral("white noise") << 50;
    QTest::newRow("full page, leader of a million")
        << 200 << QList<qint64>{1000000} << QStringLiteral("sleep") << 100;
    QTest::newRow("spaces around one word") << 0 << QList<qint64>{} << QStringLiteral("  sleep  ") << 15;
    // The billion ratings sit on the fourth result, just past the leaders, and must not lift the
    // score above 25.
    QTest::newRow("only the first three lead")
        << 4 << QList<qint64>{10, 1000, 100, 1000000000} << QStringLiteral("white noise") << 25;
    QTest::newRow("held at 100") << 200 << QList<qint64>{1000000000000} << QStringLiteral("sleep") << 100;
}

void TestStoreAPIKeywords::popularityEstimate()
{
    QFETCH(int, resultCount);
    QFETCH(QList<qint64>, leaders);
    QFETCH(QString, term);
    QFETCH(int, expected);
    QList<StoreApp> results;
    for (int i = 0; i < resultCount; ++i)
        results.append(appRated(i < leaders.size() ? std::optional<qint64>(leaders[i]) : std::nullopt));
    QCOMPARE(StoreAPI::popularityEstimate(results, term), expected);
}

void TestStoreAPIKeywords::candidateTerms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("description");
    QTest::addColumn<int>("max");
    QTest::addColumn<Ranked>("expected");
    const std::optional<QString> none;
    QTest::newRow("name pair first") << QStringLiteral("Sleep Sounds") << none << 10
                                     << Ranked{{QStringLiteral("sleep sounds")},
                                               {QStringLiteral("sleep"), QStringLiteral("sounds")}};
    QTest::newRow("at most max") << QStringLiteral("Sleep Sounds") << none << 1
                                 << Ranked{{QStringLiteral("sleep sounds")}};
    QTest::newRow("max of zero") << QStringLiteral("Sleep Sounds") << none << 0 << Ranked{};
    // A word from the description needs two occurrences. "breathing" has them once case and
    // punctuation are ignored; "calm" and the pairs "breathing calm" and "calm breathing" occur
    // once each and fall out.
    QTest::newRow("description word twice, not once")
        << QStringLiteral("Zen") << std::optional<QString>(QStringLiteral("Breathing, calm. Breathing!"))
        << 10 << Ranked{{QStringLiteral("zen")}, {QStringLiteral("breathing")}};
    // "white noise" occurs twice but "noise white", across the middle, just once, so that pair is
    // missing. The repeated pair ranks above its words, yet below the word from the name.
    QTest::newRow("description pair twice")
        << QStringLiteral("Lullaby") << std::optional<QString>(QStringLiteral("white noise white noise"))
        << 10
        << Ranked{{QStringLiteral("lullaby")},
                  {QStringLiteral("white noise")},
                  {QStringLiteral("white"), QStringLiteral("noise")}};
    // The single word comes before the pair here, unlike in "Sleep Sounds": "tap" occurs twice in
    // the name, "tap tap" once.
    QTest::newRow("a word repeated in the name pairs with itself")
        << QStringLiteral("Tap Tap") << none << 10
        << Ranked{{QStringLiteral("tap")}, {QStringLiteral("tap tap")}};
    // "Zen" and "tap" pass in other rows, so three letters are enough, and "the", "app" and "for"
    // must fall out as stop words. Pairs with a dropped word, such as "go photos", may not appear
    // either.
    QTest::newRow("short and stop words")
        << QStringLiteral("The Free App for Go Photos") << none << 10 << Ranked{{QStringLiteral("photos")}};
    QTest::newRow("digits split words")
        << QStringLiteral("Notes2Go") << none << 10 << Ranked{{QStringLiteral("notes")}};
    QTest::newRow("turkish") << QStringLiteral("Bir Çocuk Masalı") << none << 10
                             << Ranked{{QStringLiteral("çocuk masalı")},
                                       {QStringLiteral("çocuk"), QStringLiteral("masalı")}};
    // U+0301 is a combining mark, not a letter, so a split at non-letters would cut the word
    // short. The expected text must keep both code points, because QString equality doesn't match
    // them with a single é.
    QTest::newRow("combining accent stays in its word")
        << QStringLiteral("Cafe\u0301 Notes") << none << 10
        << Ranked{{QStringLiteral("cafe\u0301 notes")},
                  {QStringLiteral("cafe\u0301"), QStringLiteral("notes")}};
    // A flag counts as one character, though it takes four UTF-16 units. 2,490 flags, a space,
    // "calm", a space and "calm" make exactly 2,500, so two of the three words remain: "calm"
    // occurs twice and "calm calm" once. With the third word the pair would occur twice and be
    // listed too.
    QTest::newRow("description cut at 2,500 characters")
        << QStringLiteral("Zen")
        << std::optional<QString>(QStringLiteral("🇹🇷").repeated(2490) + QStringLiteral(" calm calm calm"))
        << 10 << Ranked{{QStringLiteral("zen")}, {QStringLiteral("calm")}};
    // The dots and a space fill 2,495 characters, the first "calm" ends at 2,499 and the next
    // space is the 2,500th. The second "calm" is cut off, so the word counts once and is dropped.
    QTest::newRow("second occurrence beyond the cut")
        << QStringLiteral("Zen")
        << std::optional<QString>(QStringLiteral(".").repeated(2494) + QStringLiteral(" calm calm")) << 10
        << Ranked{{QStringLiteral("zen")}};
}

void TestStoreAPIKeywords::candidateTerms()
{
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, description);
    QFETCH(int, max);
    QFETCH(Ranked, expected);
    compareRanked(StoreAPI::candidateTerms(name, description, max), expected);
}

void TestStoreAPIKeywords::suggestions_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<FakeResponse>("hints");
    QTest::addColumn<Ranked>("expected");
    QTest::addColumn<bool>("fallback");

    const QString photoEditor = QStringLiteral("photo editor");
    const QStringList hinted{QStringLiteral("photo editor free"),
                             QStringLiteral("photo editor pro"),
                             QStringLiteral("photo editor collage"),
                             QStringLiteral("photo editor app"),
                             QStringLiteral("photo editor ai"),
                             QStringLiteral("Photo Editor & Filters"),
                             QStringLiteral("photo editor for instagram"),
                             QStringLiteral("photo editor background"),
                             QStringLiteral("photo editor lightroom"),
                             QStringLiteral("photo editor picsart"),
                             QStringLiteral("photo editor vsco"),
                             QStringLiteral("photo editor retouch"),
                             QStringLiteral("photo editor remove object"),
                             QStringLiteral("photo editor video"),
                             QStringLiteral("photo editor blur")};
    Ranked inOrder;
    for (const QString &phrase : hinted)
        inOrder.append({phrase});
    const Ranked fromNames{{QStringLiteral("photo editor filters")},
                           {QStringLiteral("photo editor collage")},
                           {QStringLiteral("photo editor 360"), QStringLiteral("photo editor maker")}};

    QTest::newRow("first 15 hints, the seed left out")
        << photoEditor << file(QStringLiteral("hints/photo-editor.xml")) << inOrder << false;
    QTest::newRow("binary answer, odd entries skipped")
        << QStringLiteral("Meditation") << file(QStringLiteral("hints/meditation.bplist"))
        << Ranked{{QStringLiteral("Meditation Timer")}, {QStringLiteral("meditation sounds")}} << false;
    QTest::newRow("only the seed: names of a search")
        << QStringLiteral("Photo Editor") << file(QStringLiteral("hints/only-seed.xml")) << fromNames << true;
    QTest::newRow("throttled: 403, empty body")
        << photoEditor << FakeResponse{403, {}, {}, 0, false} << fromNames << true;
    QTest::newRow("html error page")
        << photoEditor << FakeResponse{503, readData(QStringLiteral("store/error-page.html")), {}, 0, false}
        << fromNames << true;
    QTest::newRow("hints not dictionaries")
        << photoEditor << file(QStringLiteral("hints/not-dictionaries.xml")) << fromNames << true;
    QTest::newRow("empty dictionary")
        << photoEditor
        << FakeResponse{200, R"(<?xml version="1.0"?><plist version="1.0"><dict/></plist>)", {}, 0, false}
        << fromNames << true;
    // The answer is held back for 5,000 ms, and suggestions() lowers the client's limit to 1,000
    // ms for this row.
    QTest::newRow("cut by the time-out")
        << photoEditor << FakeResponse{200, {}, {}, 5000, false} << fromNames << true;
}

void TestStoreAPIKeywords::suggestions()
{
    QFETCH(QString, seed);
    QFETCH(FakeResponse, hints);
    QFETCH(Ranked, expected);
    QFETCH(bool, fallback);
    // The search gets an answer in each row, even where none is expected, so an unwanted search
    // shows up in the request count below and not as a failed call.
    m_server->on(hintsPath, hints);
    m_server->on(QStringLiteral("/search"),
                 FakeResponse{200, readData(QStringLiteral("store/search-photo-editor.json")), {}, 0, false});
    // Only a lingering answer meets a short limit, so a loaded machine never cuts the others.
    if (hints.delayMs > 0)
        m_services->client().setTimeoutLimit(std::chrono::milliseconds(1000));

    const auto outcome =
        outcomeOf(StoreAPI::suggestions(m_services->client(), seed, QStringLiteral("tr"), Platform::mac));
    QVERIFY(outcome.value);
    compareRanked(*outcome.value, expected);

    // value(0) gives a default request when none arrived, so the comparisons fail instead of
    // reading from an empty list.
    const ReceivedRequest asked = m_server->requestsTo(hintsPath).value(0);
    QCOMPARE(asked.rawTarget,
             hintsPath.toLatin1() + "?clientApplication=Software&term=" + QUrl::toPercentEncoding(seed));
    QCOMPARE(asked.headers.value("x-apple-store-front"), QByteArray("143480,29"));
    const QList<ReceivedRequest> searches = m_server->requestsTo(QStringLiteral("/search"));
    QCOMPARE(searches.size(), fallback ? 1 : 0);
    if (fallback)
        QCOMPARE(searches.first().rawTarget,
                 "/search?term=" + QUrl::toPercentEncoding(seed) + "&country=tr&entity=macSoftware&limit=30");
}

// The names "Worda" to "Wordn" each offer a different word, so 14 phrases are possible and the
// limit has to drop two. The 403 for the hints sends the call to the search.
void TestStoreAPIKeywords::fallbackKeepsTwelve()
{
    QByteArray rows;
    for (int i = 0; i < 14; ++i)
        rows += (i ? "," : "") + QByteArray(R"({"trackId":)") + QByteArray::number(i + 1) +
                R"(,"trackName":"Word)" + QByteArray(1, char('a' + i)) + "\"}";
    m_server->on(hintsPath, 403, {});
    m_server->on(QStringLiteral("/search"), 200, R"({"resultCount":14,"results":[)" + rows + "]}");
    QCOMPARE(outcomeOf(StoreAPI::suggestions(m_services->client(), QStringLiteral("x"), QStringLiteral("us"),
                                             Platform::iphone))
                 .value->size(),
             12);

    // Both services failing leaves nothing to offer.
    m_server->on(QStringLiteral("/search"), 403, {});
    // Comparing the optional with a list also demands that a value is there: two failed services
    // must give an empty list, not an error.
    QCOMPARE(outcomeOf(StoreAPI::suggestions(m_services->client(), QStringLiteral("x"), QStringLiteral("us"),
                                             Platform::iphone))
                 .value,
             QStringList());
}

QTEST_GUILESS_MAIN(TestStoreAPIKeywords)
#include "tst_store_api_keywords.moc"
