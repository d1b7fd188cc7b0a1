/*
 * Runs the tools from McpTools::make() directly, without the JSON-RPC layer, and compares the
 * plain text they return. The helper run() looks a tool up by name and gives it a data file path,
 * the store client and the parsed arguments. Tools that read tracked data are checked against
 * fixed data files, while check_rank, top_apps_for_keyword and app_reviews get prepared answers
 * from a fake HTTP server, whose recorded requests are then examined. That record is shared by all
 * tests and cleared before each row, which the exact request counts depend on.
 */
#include "mcp_server/mcp_tools.h"
#include "mcp_server/store_client.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestMcpTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void dataTools_data();
    void dataTools();
    void recordedAnswers_data();
    void recordedAnswers();
    void impossibleRanksReadAsNone();
    void emptyData_data();
    void emptyData();
    void checkRank_data();
    void checkRank();
    void topApps_data();
    void topApps();
    void topAppsFromRealAnswer();
    void appReviews_data();
    void appReviews();
    void reviewFeedRequest();

private:
    QString run(const QString &tool, const QByteArray &arguments,
                const QString &dataPath = Test::dataPath(u"mcp/data.json"_s));

    // Must stay the first of the three fields: m_server refers into it and m_store is built from
    // its client, and members are initialized in the order they are declared.
    Test::FakeServices m_services;
    Test::FakeHttpServer &m_server = m_services.server();
    StoreClient m_store{m_services.client()};
};

namespace {
// Wraps results in the shape of a store search answer, with resultCount kept equal to the length
// of the list.
QByteArray searchAnswer(const QJsonArray &results)
{
    return QJsonDocument(QJsonObject{{u"resultCount"_s, results.size()}, {u"results"_s, results}}).toJson();
}

// `count` results where the app 111 stands at `position` (0: not at all).
QByteArray rankedAnswer(int count, int position)
{
    QJsonArray results;
    // Counting starts at 1 to match ranks, so position 0 matches no entry. With position 3 the ids
    // run 5001, 5002, 111, 5004, and the filler ids can never equal 111.
    for (int i = 1; i <= count; ++i)
        results.append(
            QJsonObject{{u"trackId"_s, i == position ? 111 : 5000 + i}, {u"trackName"_s, u"App"_s}});
    return searchAnswer(results);
}

QByteArray feedOf(const QJsonArray &entries)
{
    return QJsonDocument(QJsonObject{{u"feed"_s, QJsonObject{{u"entry"_s, entries}}}}).toJson();
}

// Each value sits in an object under label, which is how the review feed nests its texts. The
// rating is a text too, not a number.
QJsonObject entry(const QString &rating, const QString &version, const QString &title, const QString &content)
{
    const auto label = [](const QString &text) { return QJsonObject{{u"label"_s, text}}; };
    return {{u"im:rating"_s, label(rating)},
            {u"im:version"_s, label(version)},
            {u"title"_s, label(title)},
            {u"content"_s, label(content)}};
}
} // namespace

// Runs before every data row. Without it the checks for exactly one request, or for none, would
// also count those of earlier rows.
void TestMcpTools::init()
{
    m_server.clearRequests();
}

// Builds the tool list anew on each call. Arguments that are not a JSON object become an empty
// one.
QString TestMcpTools::run(const QString &tool, const QByteArray &arguments, const QString &dataPath)
{
    const QList<Tool> tools = McpTools::make();
    const auto found =
        std::find_if(tools.begin(), tools.end(), [&](const Tool &t) { return t.name == tool; });
    // QVERIFY needs a function that returns nothing, so an unknown tool is reported through the
    // returned text, which then fails the caller's comparison with the name in view.
    if (found == tools.end())
        return u"no tool "_s + tool;
    ToolCall call(dataPath, m_store, QJsonDocument::fromJson(arguments).object());
    return found->run(call);
}

void TestMcpTools::dataTools_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("text");

    const QString header = u"uygulama | kelime | ülke | sıra | değişim | popülerlik | zorluk\n"_s;
    // The change is the earlier rank minus the latest, so moving up is positive: the history below
    // goes from #12 to #9, which gives 3. The Turkish row goes from #9 to #12 and gives -3.
    const QString notesUs = u"Notes Pro | notes | us | #9 | 3 | ~55 | 30"_s;
    const QString notesTr = u"Notes Pro | notes | tr | #12 | -3 | ~- | -"_s;
    const QString memo = u"Mac Notes | memo | us | #7 | 0 | ~30 | -"_s;
    // The latest point has no rank, shown as 200+, so there is no change to compute even though
    // the point before it was #5.
    const QString todo = u"Mac Notes | todo | tr | 200+ | - | ~- | -"_s;
    // App 333 is tracked but has no name, and 999 in the next row is not among the tracked apps at
    // all; in both cases the id stands in for the name.
    const QString list = u"333 | list | us | 200+ | - | ~- | -"_s;
    const QString ghost = u"999 | ghost | us | #4 | - | ~- | -"_s;
    const QString all = header + QStringList{notesUs, notesTr, memo, todo, list, ghost}.join(u'\n');

    QTest::newRow("list_apps") << u"list_apps"_s << QByteArray("{}")
                               << u"111 · Notes Pro · iphone · Tarn Labs\n222 · Mac Notes · mac · \n"
                                  u"333 ·  · iphone · Nameless Ltd"_s;
    QTest::newRow("list_keywords") << u"list_keywords"_s << QByteArray("{}") << all;
    // A name matches on any part of it and regardless of case, so PRO finds Notes Pro.
    QTest::newRow("list_keywords, app by name")
        << u"list_keywords"_s << QByteArray(R"({"app":"PRO"})") << header + notesUs + u'\n' + notesTr;
    QTest::newRow("list_keywords, app and country")
        << u"list_keywords"_s << QByteArray(R"({"app":222,"country":"us"})") << header + memo;
    QTest::newRow("list_keywords, country in capitals")
        << u"list_keywords"_s << QByteArray(R"({"country":"TR"})") << header + notesTr + u'\n' + todo;
    // A name that matches no app is ignored and all rows come back, while the untracked id two
    // rows down keeps its filter and finds nothing. A client can therefore get a full list for a
    // misspelled name.
    QTest::newRow("list_keywords, unmatched name drops the filter")
        << u"list_keywords"_s << QByteArray(R"({"app":"calendar"})") << all;
    QTest::newRow("list_keywords, untracked id")
        << u"list_keywords"_s << QByteArray(R"({"app":"12345"})") << u"Kelime bulunamadı."_s;
    // A country that is not a text counts as not given.
    QTest::newRow("list_keywords, country not a text")
        << u"list_keywords"_s << QByteArray(R"({"country":1})") << all;

    // The term is compared without regard to case, and the blocks for the two countries are set
    // apart by an empty line.
    QTest::newRow("keyword_history, mixed case, two countries")
        << u"keyword_history"_s << QByteArray(R"({"term":"NoTeS"})")
        << u"Notes Pro [us]:\n  2024-03-01: #12\n  2024-03-02: #9\n\n"
           u"Notes Pro [tr]:\n  2024-03-01: #9\n  2024-03-02: #12"_s;
    QTest::newRow("keyword_history, country")
        << u"keyword_history"_s << QByteArray(R"({"term":"notes","country":"tr"})")
        << u"Notes Pro [tr]:\n  2024-03-01: #9\n  2024-03-02: #12"_s;
    QTest::newRow("keyword_history, point without rank")
        << u"keyword_history"_s << QByteArray(R"({"term":"todo"})")
        << u"Mac Notes [tr]:\n  2024-03-01: #5\n  2024-03-02: 200+"_s;
    // The heading is still written when there are no points, so the text ends in a line feed.
    QTest::newRow("keyword_history, no history")
        << u"keyword_history"_s << QByteArray(R"({"term":"list"})") << u"333 [us]:\n"_s;
    // The name mac selects Mac Notes, which does not track this term, so the filter must apply
    // before the term counts as found.
    QTest::newRow("keyword_history, other app")
        << u"keyword_history"_s << QByteArray(R"({"term":"notes","app":"mac"})")
        << u"Bu kelime takip edilmiyor."_s;
    QTest::newRow("keyword_history, no term")
        << u"keyword_history"_s << QByteArray("{}") << u"Bu kelime takip edilmiyor."_s;

    // In the second snapshot the missing version, price and rating count each print as a dash, and
    // a whole rating prints without decimals.
    QTest::newRow("metadata_history") << u"metadata_history"_s << QByteArray(R"({"app":"notes pro"})")
                                      << u"2024-05-10: Notes Pro v1.0 · Free · ★4.5 (120)\n"
                                         u"2024-06-20: Notes Pro: Quick v- · - · ★4 (-)"_s;
    QTest::newRow("metadata_history, snapshots not a list")
        << u"metadata_history"_s << QByteArray(R"({"app":222})") << u"Kayıt yok."_s;
    QTest::newRow("metadata_history, no snapshots")
        << u"metadata_history"_s << QByteArray(R"({"app":"333"})") << u"Kayıt yok."_s;
    // Unlike list_keywords, this tool needs one app, so a name that matches nothing is an answer
    // of its own and does not widen the search.
    QTest::newRow("metadata_history, unknown app")
        << u"metadata_history"_s << QByteArray(R"({"app":"calendar"})") << u"Uygulama bulunamadı."_s;
    QTest::newRow("metadata_history, no app")
        << u"metadata_history"_s << QByteArray("{}") << u"Uygulama bulunamadı."_s;
}

void TestMcpTools::dataTools()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, arguments);
    QFETCH(QString, text);
    QCOMPARE(run(tool, arguments), text);
}

// Answers recorded from an earlier reader that parsed the whole file at once, on a file full of oddities:
// escaped and repeated member names, texts with brackets and quotes, points that are not objects, numbers
// out of range. The answers stay the same to the byte.
void TestMcpTools::recordedAnswers_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("text");
    const QJsonArray calls = QJsonDocument::fromJson(Test::readData(u"mcp/edge-answers.json"_s)).array();
    // Fails when the recording cannot be parsed or is empty, which would otherwise leave no rows
    // to compare.
    QVERIFY(!calls.isEmpty());
    for (const QJsonValue &each : calls) {
        const QJsonObject call = each.toObject();
        // Compact form keeps the arguments on one line, since the same bytes are both the tool's
        // input and part of the row name.
        const QByteArray arguments =
            QJsonDocument(call.value(u"arguments"_s).toObject()).toJson(QJsonDocument::Compact);
        QTest::addRow("%s %s", qPrintable(call.value(u"tool"_s).toString()), arguments.constData())
            << call.value(u"tool"_s).toString() << arguments << call.value(u"text"_s).toString();
    }
}

// The expected texts belong to edge.json alone; a change to that file makes them out of date.
void TestMcpTools::recordedAnswers()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, arguments);
    QFETCH(QString, text);
    QCOMPARE(run(tool, arguments, Test::dataPath(u"mcp/edge.json"_s)), text);
}

void TestMcpTools::impossibleRanksReadAsNone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"data.json"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first rank is the largest signed 64-bit number and the second is 0, while real ranks
    // start at 1. Dates count seconds from the start of 2001 in UTC: 730987200 falls on
    // 2024-03-01, and the next is 86400 seconds later.
    file.write(R"({"apps":[{"id":111,"name":"Notes Pro","platform":"iphone"}],"keywords":[)"
               R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":111,"term":"notes","country":"us",)"
               R"("history":[{"date":730987200,"rank":9223372036854775807},{"date":731073600,"rank":0}]}]})");
    // Closing writes out the buffered bytes; the tool opens the file by its path and could
    // otherwise find it empty.
    file.close();
    QCOMPARE(run(u"keyword_history"_s, R"({"term":"notes"})", path),
             u"Notes Pro [us]:\n  2024-03-01: 200+\n  2024-03-02: 200+"_s);
    // Drops the heading line. The change is a dash because neither point has a usable rank.
    QCOMPARE(run(u"list_keywords"_s, "{}", path).section(u'\n', 1),
             u"Notes Pro | notes | us | 200+ | - | ~- | -"_s);
}

void TestMcpTools::emptyData_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("text");
    QTest::newRow("list_apps") << u"list_apps"_s << QByteArray("{}") << u"Takip edilen uygulama yok."_s;
    QTest::newRow("list_keywords") << u"list_keywords"_s << QByteArray("{}") << u"Kelime bulunamadı."_s;
    QTest::newRow("keyword_history") << u"keyword_history"_s << QByteArray(R"({"term":"notes"})")
                                     << u"Bu kelime takip edilmiyor."_s;
    // An id is accepted without being tracked, so the answer is that there are no records. The two
    // rows below use a name, which can only be resolved through the data file and so is not found.
    QTest::newRow("metadata_history")
        << u"metadata_history"_s << QByteArray(R"({"app":111})") << u"Kayıt yok."_s;
    QTest::newRow("check_rank by name")
        << u"check_rank"_s << QByteArray(R"({"term":"notes","app":"notes"})") << u"Uygulama bulunamadı."_s;
    QTest::newRow("app_reviews by name")
        << u"app_reviews"_s << QByteArray(R"({"app":"notes"})") << u"Uygulama bulunamadı."_s;
}

void TestMcpTools::emptyData()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, arguments);
    QFETCH(QString, text);
    QCOMPARE(run(tool, arguments, Test::dataPath(u"mcp/missing.json"_s)), text);
    // The name lookup must fail before anything is sent to the store.
    QCOMPARE(m_server.requests().size(), 0);
}

void TestMcpTools::checkRank_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("country");
    // The total in the text is the number of results received, not the 200 asked for, as the next
    // row with 40 results shows.
    QTest::newRow("third of 200") << QByteArray(R"({"term":"notes","app":111})") << 200
                                  << rankedAnswer(200, 3) << u"#3 / 200 sonuç"_s << u"us"_s;
    // The name is resolved to id 111 through the data file. The country goes out exactly as typed,
    // with its capitals, and is not lowered to match stored data.
    QTest::newRow("Mac app by name, country as given")
        << QByteArray(R"({"term":"notes","app":"notes pro","country":"TR"})") << 200 << rankedAnswer(40, 40)
        << u"#40 / 40 sonuç"_s << u"TR"_s;
    QTest::newRow("not among the results")
        << QByteArray(R"({"term":"notes","app":"111"})") << 200 << rankedAnswer(200, 0)
        << u"İlk 200 sonuçta yok (200+)."_s << u"us"_s;
    // A refused request is not reported as an error: it reads as zero results, so its text differs
    // from a real miss only in the count.
    QTest::newRow("error answer that is not JSON")
        << QByteArray(R"({"term":"notes","app":111})") << 403 << QByteArray()
        << u"İlk 0 sonuçta yok (200+)."_s << u"us"_s;
    QTest::newRow("answer without results") << QByteArray(R"({"term":"notes","app":111})") << 200
                                            << QByteArray(R"j({"errorMessage":"Invalid value(s)"})j")
                                            << u"İlk 0 sonuçta yok (200+)."_s << u"us"_s;
}

void TestMcpTools::checkRank()
{
    QFETCH(QByteArray, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);
    QFETCH(QString, text);
    QFETCH(QString, country);
    m_server.on(u"/search"_s, status, answer);
    QCOMPARE(run(u"check_rank"_s, arguments), text);
    const auto requests = m_server.requestsTo(u"/search"_s);
    // One search must be enough: further pages or a retry after the 403 row would fail here.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].query.queryItemValue(u"term"_s), u"notes"_s);
    QCOMPARE(requests[0].query.queryItemValue(u"country"_s), country);
    QCOMPARE(requests[0].query.queryItemValue(u"entity"_s), u"software"_s);
    QCOMPARE(requests[0].query.queryItemValue(u"limit"_s), u"200"_s);
}

void TestMcpTools::topApps_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("text");
    QTest::newRow("default limit") << QByteArray(R"({"term":"notes"})") << u"20"_s
                                   << u"#1 Notes Pro (id 111) · ★4.5 · 120 puan · Tarn Labs\n"
                                      u"#2 Bare (id 7) · ★- · 0 puan · \n"
                                      u"#3  (id ) · ★4 · 3 puan · Solo"_s;
    // The limit is passed on without an upper bound. The text lists what the server returned, so
    // the three results look the same for any limit.
    QTest::newRow("limit as given") << QByteArray(R"({"term":"notes","limit":500})") << u"500"_s
                                    << u"#1 Notes Pro (id 111) · ★4.5 · 120 puan · Tarn Labs\n"
                                       u"#2 Bare (id 7) · ★- · 0 puan · \n"
                                       u"#3  (id ) · ★4 · 3 puan · Solo"_s;
    // A number written as text is not converted, so the default of 20 is sent.
    QTest::newRow("limit as text is ignored") << QByteArray(R"({"term":"notes","limit":"5"})") << u"20"_s
                                              << u"#1 Notes Pro (id 111) · ★4.5 · 120 puan · Tarn Labs\n"
                                                 u"#2 Bare (id 7) · ★- · 0 puan · \n"
                                                 u"#3  (id ) · ★4 · 3 puan · Solo"_s;
}

void TestMcpTools::topApps()
{
    QFETCH(QByteArray, arguments);
    QFETCH(QString, limit);
    QFETCH(QString, text);
    // The second result lacks rating, count and seller, and the third lacks id and name. Missing
    // values print as a dash, a zero or nothing, and the result still takes up its position in the
    // numbering.
    m_server.on(u"/search"_s, 200,
                searchAnswer({QJsonObject{{u"trackId"_s, 111},
                                          {u"trackName"_s, u"Notes Pro"_s},
                                          {u"averageUserRating"_s, 4.5},
                                          {u"userRatingCount"_s, 120},
                                          {u"sellerName"_s, u"Tarn Labs"_s}},
                              QJsonObject{{u"trackId"_s, 7}, {u"trackName"_s, u"Bare"_s}},
                              QJsonObject{{u"averageUserRating"_s, 4.0},
                                          {u"userRatingCount"_s, 3},
                                          {u"sellerName"_s, u"Solo"_s}}}));
    QCOMPARE(run(u"top_apps_for_keyword"_s, arguments), text);
    const auto requests = m_server.requestsTo(u"/search"_s);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].query.queryItemValue(u"limit"_s), limit);
    QCOMPARE(requests[0].query.queryItemValue(u"entity"_s), u"software"_s);
}

void TestMcpTools::topAppsFromRealAnswer()
{
    m_server.on(u"/search"_s, 200, Test::readData(u"store/mac-search-things.json"_s));
    const QStringList lines = run(u"top_apps_for_keyword"_s, R"({"term":"things"})").split(u'\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], u"#1 Things 3 (id 904280696) · ★0 · 0 puan · Cultured Code GmbH & Co. KG");
    QCOMPARE(lines[3], u"#4 Random: Lists & Decision Maker (id 1128190780) · ★4.61049 · 1525 puan · "
                       u"Volodymyr Yahenskyi");

    // Replaces the answer set above for the same path. With no results the tool returns an empty
    // text and not a message, unlike app_reviews with its own text for no reviews.
    m_server.on(u"/search"_s, Test::FakeResponse{200, {}, {}, 0, true});
    QCOMPARE(run(u"top_apps_for_keyword"_s, R"({"term":"things"})"), QString());
}

void TestMcpTools::appReviews_data()
{
    QTest::addColumn<QByteArray>("answer");
    // Review lines; a review's own text may hold line feeds.
    QTest::addColumn<int>("reviews");
    QTest::addColumn<QString>("first");

    // Each visible letter is an e followed by a combining accent, two QChars. The limit counts
    // whole characters: 300 of them are 600 QChars, while a cut at 300 QChars would leave only 150
    // letters.
    QString longBody;
    for (int i = 0; i < 350; ++i)
        longBody += u"e\u0301"_s;
    QString cut;
    for (int i = 0; i < 300; ++i)
        cut += u"e\u0301"_s;

    QTest::newRow("real page")
        << Test::readData(u"store/reviews-1510826067_gb_1.json"_s) << 4
        << u"5★ v1.1.0 — Amazing photos integration: Such a great app for checking off which sites you've "
           u"visited. If you're unsure which ones you've visited, just link up your photos and it'll show "
           u"you "
           u"which places you've been to! 👏"_s;
    // At most 30 reviews are shown. The empty last column means that the first line is not
    // compared.
    QTest::newRow("50 entries give 30")
        << Test::readData(u"store/reviews-497799835_cn_10.json"_s) << 30 << QString();
    QTest::newRow("body cut at 300 characters")
        << feedOf({entry(u"2"_s, u"3.1"_s, u"Long"_s, longBody)}) << 1 << u"2★ v3.1 — Long: "_s + cut;
    // The title is a plain text here and not an object with a label, so it reads as empty like the
    // members that are missing, and the review still gets its line.
    QTest::newRow("entry missing labels")
        << feedOf({QJsonObject{{u"title"_s, u"flat"_s}}}) << 1 << u"★ v — : "_s;
    QTest::newRow("feed without entries")
        << Test::readData(u"store/reviews-100000000_gb_1.json"_s) << 0 << u"Yorum yok."_s;
    QTest::newRow("plain text answer")
        << Test::readData(u"store/reviews-555731861_us_11.json"_s) << 0 << u"Yorum yok."_s;
    // A single entry given as an object and not inside a list is not taken as a review.
    QTest::newRow("entry not a list")
        << QJsonDocument(QJsonObject{{u"feed"_s, QJsonObject{{u"entry"_s, entry(u"5"_s, {}, {}, {})}}}})
               .toJson()
        << 0 << u"Yorum yok."_s;
    // One stray element makes the whole list count as empty; the valid review before it is not
    // shown either.
    QTest::newRow("entries not all objects")
        << feedOf({entry(u"5"_s, u"1"_s, u"t"_s, u"c"_s), u"stray"_s}) << 0 << u"Yorum yok."_s;
}

void TestMcpTools::appReviews()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, reviews);
    QFETCH(QString, first);
    // The path spells out the defaults: country us, page 1, and id 111 found from the name. A
    // request for any other path would not get this row's answer.
    m_server.on(u"/us/rss/customerreviews/page=1/id=111/sortby=mostrecent/json"_s, 200, answer);
    const QString text = run(u"app_reviews"_s, R"({"app":"notes pro"})");
    // Counts line starts, since a review's own text may run over several lines. The digits are
    // optional because a review without a rating starts directly with the star.
    static const QRegularExpression review(u"^\\d*★ v"_s, QRegularExpression::MultilineOption);
    QCOMPARE(text.count(review), reviews);
    if (!first.isEmpty())
        QCOMPARE(text.section(u'\n', 0, 0), first);
}

void TestMcpTools::reviewFeedRequest()
{
    // Serves the same page for any path without an answer of its own, so both requests below
    // succeed whatever path they use. Its four reviews take one line each, hence three line feeds.
    m_server.setFallback({200, Test::readData(u"store/reviews-1510826067_gb_1.json"_s), {}, 0, false});
    QCOMPARE(run(u"app_reviews"_s, R"({"app":"1510826067","country":"GB"})").count(u'\n'), 3);
    // A country is one path segment, whatever it holds.
    QCOMPARE(run(u"app_reviews"_s, R"({"app":5,"country":"../x?y"})").count(u'\n'), 3);
    // The fake server outlives this test and a failed comparison returns at once, so the fallback
    // is changed to a 404 before the requests are examined.
    m_server.setFallback({404, {}, {}, 0, false});
    const auto requests = m_server.requests();
    QCOMPARE(requests.size(), 2);
    // The id is not tracked but is used as given, and the country keeps its capitals.
    QCOMPARE(requests[0].rawTarget, "/GB/rss/customerreviews/page=1/id=1510826067/sortby=mostrecent/json");
    // The slash and the question mark are percent-encoded, so the value can neither add a path
    // segment nor start a query. The two dots stay as they are, but within a longer segment they
    // do not mean the parent folder.
    QCOMPARE(requests[1].rawTarget, "/..%2Fx%3Fy/rss/customerreviews/page=1/id=5/sortby=mostrecent/json");
}

QTEST_GUILESS_MAIN(TestMcpTools)
#include "tst_mcp_tools.moc"
