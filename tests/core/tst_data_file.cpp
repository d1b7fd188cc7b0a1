/*
 * Checks how the app's data are turned into JSON text and back, and how a file that cannot be used
 * is reported. One fixture with the optional fields filled is compared with fullData() in both
 * directions; smaller texts, built by the with... and keywordWith... helpers, go through
 * DataFile::decode and, where they are readable, through DataFile::encode again. The refused texts
 * differ from readable ones by one defect each, mostly, so a row's name tells which rule broke.
 * The remaining tests cover memory bounds, the kinds of read error, dates that JSON cannot express
 * and ranks outside 1 to 200.
 */
#include "core/data_file.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>

using namespace Zarvel;

// Needed for the error column of readFailsWithItsKind_data, whose values QTest stores by meta
// type.
Q_DECLARE_METATYPE(Zarvel::DataFile::ReadError)

class TestDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsFullFile();
    void writesFullFile();
    void emptyFileReadsAsEmptyData();
    void rewrites_data();
    void rewrites();
    void unreadable_data();
    void unreadable();
    void readsOnlyWithinTheText();
    void missingFileReadsAsNothing();
    void readFailsWithItsKind_data();
    void readFailsWithItsKind();
    void nonFiniteDateEncodesNothing();
    void impossibleRanksReadAsNone_data();
    void impossibleRanksReadAsNone();
};

namespace {
QString text(const char *utf8)
{
    // The literals hold Turkish letters and emoji as UTF-8 bytes, so they must be decoded as such
    // and not as Latin-1.
    return QString::fromUtf8(utf8);
}

QUuid uuid(const char *text)
{
    // QUuid gives a null id for text it cannot parse, so a typing slip here would show as a
    // mismatch with the fixture rather than as an error.
    return QUuid::fromString(QLatin1StringView(text));
}

// The content of tests/data/datafile/full.json: every record, every optional field.
AppData fullData()
{
    const QString photoName = text("Fotoğraf Düzenleyici");
    const QString notesName = text("Notes \"Pro\"");
    AppData data;
    // The second app leaves its optional fields out, so both the present and the absent form are
    // covered by one file.
    data.apps = {{1402581123, photoName, text("https://img.example.com/icons/1402581123/100x100.png"),
                  Platform::iphone, text("Kestane Yazılım Ltd.")},
                 {900000001, notesName, std::nullopt, Platform::mac, std::nullopt}};

    TrackedKeyword tracked;
    tracked.id = uuid("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    tracked.appId = 1402581123;
    tracked.term = text("photo editor");
    tracked.country = text("us");
    // The points lie 86400 seconds apart; the middle one has a date but no rank and must survive
    // as a point.
    tracked.history = {{Date{757382400}, 12}, {Date{757468800}, std::nullopt}, {Date{757555200}, 5}};
    tracked.popularity = 64;
    tracked.difficulty = 71;
    // Id 1500000000 is not among the apps: a rival need not be tracked itself.
    tracked.rivalRanks = QMap<qint64, qint64>{{900000001, 3}, {1500000000, 188}};
    tracked.tags = QStringList{text("core"), text("editing")};
    // Sets only the required fields. Its history stays empty and its optional members absent,
    // which must not turn into empty lists or maps.
    TrackedKeyword bare;
    bare.id = uuid("00000000-0000-0000-0000-00000000000a");
    bare.appId = 900000001;
    bare.term = text("not defteri");
    bare.country = text("tr");
    data.keywords = {tracked, bare};

    // The fraction .375, like the .5 and .25 below, is exact in binary, so dates can be compared
    // without a tolerance.
    data.lastRefresh = Date{757557012.375};
    MetaSnapshot full{
        Date{757411200.5},
        photoName,
        text("3.2.1"),
        text("Edit photos.\nLine two\twith a tab, a \\ and a 😀."),
        text("Bug fixes."),
        text("Free"),
        4.65,
        12873,
        QStringList{text("https://img.example.com/shots/1.png"), text("https://img.example.com/shots/2.png")},
        text("Photo & Video")};
    // The counterpart of the full snapshot: only date and name, the rest absent.
    MetaSnapshot minimal;
    minimal.date = Date{757497600};
    minimal.name = photoName;
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{1402581123, {full, minimal}}};
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {1402581123,
         {{Date{757411300}, text("us"), text("Photo & Video"), 17, 140},
          {Date{757497700}, text("us"), QString(), std::nullopt, std::nullopt}}}};
    data.lastReviewIds = QMap<qint64, QString>{{1402581123, text("11076323512")}};
    // The key joins term and country with a bar, as in "photo editor|us".
    data.top10 = QMap<QString, QList<Top10Snap>>{
        {text("photo editor|us"), {{Date{757555200}, {1402581123, 900000001}, {photoName, notesName}}}}};
    data.weekly = QList<WeeklyNote>{{Date{757300000}, text("**Bu hafta**\n- \"photo editor\" 12 → 5")}};
    data.marks = QMap<qint64, QList<Date>>{{1402581123, {Date{757000000}, Date{757100000.25}}}};
    return data;
}

QByteArray withTop(const QByteArray &members)
{
    // The members follow a comma, so the argument must hold at least one complete name and value,
    // without a comma at its end.
    return R"({"apps":[],"keywords":[],)" + members + '}';
}

QByteArray withApp(const QByteArray &app)
{
    return R"({"apps":[)" + app + R"(],"keywords":[]})";
}

QByteArray withKeyword(const QByteArray &keyword)
{
    return R"({"apps":[],"keywords":[)" + keyword + "]}";
}

// Both lists are present even when empty, and this is byte for byte what encoding an empty AppData
// must give, so it serves as input and as expected output.
const QByteArray emptyFile = R"({"apps":[],"keywords":[]})";
// The id is in capitals, the form the encoder writes, so this text too can be an expected output.
// Its only "[]" is the history, which later rows rely on when they replace it.
const QByteArray keyword =
    R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":1,"term":"a","country":"us",)"
    R"("history":[]})";

QByteArray keywordWithId(const QByteArray &id)
{
    // The id is inserted as raw JSON, quotes included, so that a row can also pass a bare number.
    return withKeyword(R"({"id":)" + id + R"(,"appId":1,"term":"a","country":"us","history":[]})");
}

QByteArray keywordWithRank(const QByteArray &rank)
{
    // The rank is raw JSON as well: null, 5.0 and a quoted "5" all reach the decoder unchanged.
    return withKeyword(R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":1,"term":"a","country":"us",)"
                       R"("history":[{"date":0,"rank":)" +
                       rank + "}]}");
}
} // namespace

void TestDataFile::readsFullFile()
{
    const auto data = DataFile::read(Test::dataPath(QStringLiteral("datafile/full.json"))).data;
    // Ends the test before an empty optional is dereferenced.
    QVERIFY(data);
    QCOMPARE(*data, fullData());
}

void TestDataFile::writesFullFile()
{
    const QByteArray written = DataFile::encode(fullData());
    // The output is a single line; the line break inside the snapshot's text has to appear as an
    // escape.
    QVERIFY(!written.contains('\n'));
    QCOMPARE(DataFile::decode(written.toStdString()), fullData());
    // Same members, nesting and values as the hand-written file, whatever their order.
    const auto fixture = QJsonDocument::fromJson(Test::readData(QStringLiteral("datafile/full.json")));
    // A fixture that fails to parse gives a null document, so this stops a broken fixture from
    // being compared at all.
    QVERIFY(fixture.isObject());
    QCOMPARE(QJsonDocument::fromJson(written), fixture);
}

void TestDataFile::emptyFileReadsAsEmptyData()
{
    QCOMPARE(DataFile::decode(emptyFile.toStdString()), AppData());
    QCOMPARE(DataFile::encode(AppData()), emptyFile);
}

// A file read and written back: unknown members go, the absent and the empty stay apart.
void TestDataFile::rewrites_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("empty file") << emptyFile << emptyFile;
    QTest::newRow("any order and spacing")
        << QByteArray(" {\n \"keywords\" : [ ] ,\t\"apps\":[]}\n") << emptyFile;
    // For an optional member null means the same as absent, and it is not written back.
    QTest::newRow("null optional members")
        << withTop(R"("lastRefresh":null,"snapshots":null,"charts":null,"lastReviewIds":null,)"
                   R"("top10":null,"weekly":null,"marks":null)")
        << emptyFile;
    // Unknown members are dropped at each level, here at the top, in an app and in a weekly note,
    // nested values included.
    QTest::newRow("extra members dropped")
        << QByteArray(R"({"version":3,"apps":[{"id":1,"color":"red","name":"A","platform":"mac","x":null}],)"
                      R"("keywords":[],"weekly":[{"date":1,"text":"t","mood":{"a":[1,{"b":null}]}}]})")
        << QByteArray(R"({"apps":[{"id":1,"name":"A","platform":"mac"}],"keywords":[],)"
                      R"("weekly":[{"date":1,"text":"t"}]})");
    // The expected text is made by cutting the rank out of a point with rank 7, which leaves
    // {"date":0}.
    QTest::newRow("null rank left out")
        << keywordWithRank("null") << keywordWithRank("7").replace(R"(,"rank":7)", "");
    QTest::newRow("lower-case id written upper")
        << keywordWithId(R"("3f2504e0-4f89-11d3-9a0c-0305e82c3301")") << withKeyword(keyword);
    QTest::newRow("mixed-case id") << keywordWithId(R"("3F2504e0-4f89-11D3-9a0C-0305E82c3301")")
                                   << withKeyword(keyword);
    // Zero is a real date and must not be taken for a missing one.
    QTest::newRow("date 0") << withTop(R"("lastRefresh":0)") << withTop(R"("lastRefresh":0)");
    QTest::newRow("date with fraction")
        << withTop(R"("lastRefresh":757382400.123)") << withTop(R"("lastRefresh":757382400.123)");
    // Only the value survives, not its spelling: 7.5e8 is written as 750000000.
    QTest::newRow("date with exponent")
        << withTop(R"("lastRefresh":7.5e8)") << withTop(R"("lastRefresh":750000000)");
    QTest::newRow("negative date") << withTop(R"("lastRefresh":-86400.5)")
                                   << withTop(R"("lastRefresh":-86400.5)");
    QTest::newRow("digits key of an untracked app kept")
        << withTop(R"("snapshots":{"42":[{"date":1,"name":"Gone"}]},"lastReviewIds":{"7":"r"})")
        << withTop(R"("snapshots":{"42":[{"date":1,"name":"Gone"}]},"lastReviewIds":{"7":"r"})");
    // Sorted as texts, "10" would come before "9"; the expected order -3, 9, 10 shows that the
    // keys are handled as numbers.
    QTest::newRow("integer keys in number order")
        << withTop(R"("marks":{"10":[],"9":[1],"-3":[]})") << withTop(R"("marks":{"-3":[],"9":[1],"10":[]})");
    QTest::newRow("empty lists and maps kept")
        << withTop(R"("snapshots":{},"charts":{"5":[]},"lastReviewIds":{},"top10":{"a|us":[]},"weekly":[],)"
                   R"("marks":{})")
        << withTop(R"("snapshots":{},"charts":{"5":[]},"lastReviewIds":{},"top10":{"a|us":[]},"weekly":[],)"
                   R"("marks":{})");
    // Left without its closing brace so that the row can append further members.
    const QByteArray start =
        R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":1,"term":"a","country":"us",)"
        R"("history":[])";
    QTest::newRow("empty rival ranks and tags kept") << withKeyword(start + R"(,"rivalRanks":{},"tags":[]})")
                                                     << withKeyword(start + R"(,"rivalRanks":{},"tags":[]})");
    // These are the ends of the int64 range. A detour through double would round
    // 9223372036854775807 up to 9223372036854775808 and lose the id.
    QTest::newRow("integer limits") << withApp(R"({"id":9223372036854775807,"name":"A","platform":"iphone"},)"
                                               R"({"id":-9223372036854775808,"name":"B","platform":"mac"})")
                                    << withApp(R"({"id":9223372036854775807,"name":"A","platform":"iphone"},)"
                                               R"({"id":-9223372036854775808,"name":"B","platform":"mac"})");
    QTest::newRow("escapes read and written")
        << withApp(R"({"id":1,"name":"\u0041\u00e7\n\ud83d\ude00\/\"\u0001","platform":"iphone"})")
        << withApp("{\"id\":1,\"name\":\"Aç\\n😀/\\\"\\u0001\",\"platform\":\"iphone\"}");
    // The outer levels are walked apart from the values they hold: brackets, quotes and escapes in texts
    // and names must not mislead the walk.
    QTest::newRow("brackets and escapes in texts and names")
        << withTop(R"("top10":{"a]}\"[{\\|us":[{"date":0,"ids":[1],"names":["]\"}[\\"]}]},)"
                   R"("weekly":[{"date":1,"text":"}]\\"},{"date":2,"text":"[{"}])")
        << withTop(R"("top10":{"a]}\"[{\\|us":[{"date":0,"ids":[1],"names":["]\"}[\\"]}]},)"
                   R"("weekly":[{"date":1,"text":"}]\\"},{"date":2,"text":"[{"}])");
    QTest::newRow("escaped names") << QByteArray(
                                          R"({"app\u0073":[],"k\u0065ywords":[],"top10":{"\u0061|us":[]}})")
                                   << withTop(R"("top10":{"a|us":[]})");
    // The same names recur in other orders and under another key; each must come back in its own
    // place.
    QTest::newRow("equal texts in many places")
        << withTop(
               R"("top10":{"a|us":[{"date":0,"ids":[1,2],"names":["X","Y"]},)"
               R"({"date":86400,"ids":[2,1],"names":["Y","X"]}],"b|us":[{"date":0,"ids":[3],"names":["X"]}]})")
        << withTop(
               R"("top10":{"a|us":[{"date":0,"ids":[1,2],"names":["X","Y"]},)"
               R"({"date":86400,"ids":[2,1],"names":["Y","X"]}],"b|us":[{"date":0,"ids":[3],"names":["X"]}]})");
}

void TestDataFile::rewrites()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    const auto data = DataFile::decode(input.toStdString());
    // Keeps a refused input from being dereferenced below, and reports it as such rather than as
    // wrong output.
    QVERIFY(data);
    QCOMPARE(DataFile::encode(*data), output);
}

void TestDataFile::unreadable_data()
{
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("no text") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("apps: []");
    QTest::newRow("cut short") << QByteArray(R"({"apps":[],"keywords":[)");
    QTest::newRow("text after the object") << emptyFile + " {}";
    // An unknown member is skipped but still has to be valid JSON; tru spoils the whole file.
    QTest::newRow("broken JSON in an unknown member") << withTop(R"("x":[1,tru])");
    QTest::newRow("invalid UTF-8") << withTop("\"x\":\"\xff\"");
    QTest::newRow("top-level array") << QByteArray("[]");
    QTest::newRow("top-level null") << QByteArray("null");
    QTest::newRow("missing keywords") << QByteArray(R"({"apps":[]})");
    QTest::newRow("missing apps") << QByteArray(R"({"keywords":[]})");
    // apps and keywords are required, so null does not stand in for them as it does for optional
    // members.
    QTest::newRow("null keywords") << QByteArray(R"({"apps":[],"keywords":null})");
    QTest::newRow("object for a list") << QByteArray(R"({"apps":{},"keywords":[]})");
    QTest::newRow("keyword without history") << withKeyword(
        R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":1,"term":"a","country":"us"})");
    // replace() changes its object in place, so it works on a copy of the constant.
    QTest::newRow("keyword with null history") << withKeyword(QByteArray(keyword).replace("[]", "null"));
    // The third keyword has its appId as text. Nothing is salvaged: one bad record makes the whole
    // file unreadable, rather than dropping that record silently.
    QTest::newRow("one bad keyword among good ones")
        << QByteArray(R"({"apps":[],"keywords":[)" + keyword + ',' + keyword + ',' +
                      QByteArray(keyword).replace("\"appId\":1", "\"appId\":\"1\"") + "]}");
    QTest::newRow("app without platform") << withApp(R"({"id":1,"name":"A"})");
    QTest::newRow("rank point without date")
        << withKeyword(QByteArray(keyword).replace("[]", R"([{"rank":1}])"));
    QTest::newRow("snapshot without name") << withTop(R"("snapshots":{"1":[{"date":0}]})");
    QTest::newRow("top-ten names not texts")
        << withTop(R"("top10":{"a|us":[{"date":0,"ids":[1],"names":[1]}]})");
    QTest::newRow("null in a list of dates") << withTop(R"("marks":{"1":[null]})");
    QTest::newRow("comma after the last member") << QByteArray(R"({"apps":[],"keywords":[],})");
    QTest::newRow("comma after the last keyword") << withKeyword(keyword + ',');
    QTest::newRow("two commas between keywords") << withKeyword(keyword + ",," + keyword);
    QTest::newRow("name without colon") << QByteArray(R"({"apps" [],"keywords":[]})");
    QTest::newRow("name not a text") << QByteArray(R"({apps:[],"keywords":[]})");
    // The closing brackets match in number but not in kind, so merely counting depth would accept
    // this.
    QTest::newRow("brackets crossed in an unknown member") << withTop(R"("x":{"a":[1}]})");
    QTest::newRow("brackets crossed at the top") << QByteArray(R"({"apps":[],"keywords":[]])");
    QTest::newRow("top-ten name not closed") << withTop(R"("top10":{"a|us:[]})");
    QTest::newRow("control character in a top-ten name") << withTop("\"top10\":{\"a\t|us\":[]}");
    QTest::newRow("invalid UTF-8 in a top-ten name") << withTop("\"top10\":{\"\xff|us\":[]}");
    QTest::newRow("bad escape in a top-ten name") << withTop(R"("top10":{"\x|us":[]})");

    // A key must be a plain decimal int64 as a whole: no sign of plus, blank, prefix, fraction or
    // trailing letter, and no overflow, as with the twenty nines.
    for (const char *key : {"abc", "12a", "1.5", "", "+5", " 5", "0x10", "99999999999999999999"})
        QTest::addRow("snapshots key \"%s\"", key)
            << withTop(R"("snapshots":{")" + QByteArray(key) + R"(":[]})");
    QTest::newRow("rival ranks key") << withKeyword(
        QByteArray(keyword).replace("[]", R"([],"rivalRanks":{"x":1})"));

    // Platform names match exactly, including case and blanks. The last two values carry no quotes
    // and so are a number and a null.
    for (const char *platform : {R"("")", R"("Mac")", R"("IPHONE")", R"("ipad")", R"(" mac")", "1", "null"})
        QTest::addRow("platform %s", platform)
            << withApp(R"({"id":1,"name":"A","platform":)" + QByteArray(platform) + '}');

    // 5.0 and 5e0 equal 5 in value, yet a rank must be written as an integer.
    QTest::newRow("rank with fraction") << keywordWithRank("5.0");
    QTest::newRow("rank with exponent") << keywordWithRank("5e0");
    QTest::newRow("rank as text") << keywordWithRank(R"("5")");
    // One more than the int64 maximum: it must be refused, not wrapped to a negative rank or
    // clamped.
    QTest::newRow("rank past int64") << keywordWithRank("9223372036854775808");
    QTest::newRow("rank far past int64") << keywordWithRank("123456789012345678901234567890");
    QTest::newRow("date as text") << withTop(R"("lastRefresh":"2024-01-01")");
    QTest::newRow("rating as text") << withTop(R"("snapshots":{"1":[{"date":0,"name":"A","rating":"4.5"}]})");

    QTest::newRow("id too short") << keywordWithId(R"("3F2504E0-4F89-11D3-9A0C-0305E82C330")");
    QTest::newRow("id too long") << keywordWithId(R"("3F2504E0-4F89-11D3-9A0C-0305E82C33011")");
    // QUuid itself accepts braces, so the decoder has to be stricter than a plain
    // QUuid::fromString.
    QTest::newRow("id in braces") << keywordWithId(R"("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}")");
    QTest::newRow("id without hyphens") << keywordWithId(R"("3F2504E04F8911D39A0C0305E82C3301")");
    // Still 36 characters long, so a check of the length alone would let it through.
    QTest::newRow("id with moved hyphen") << keywordWithId(R"("3F2504E0-4F8911-D3-9A0C-0305E82C3301")");
    QTest::newRow("id not hex") << keywordWithId(R"("3F2504E0-4F89-11D3-9A0C-0305E82C330G")");
    QTest::newRow("id as number") << keywordWithId("12");
}

void TestDataFile::unreadable()
{
    QFETCH(QByteArray, input);
    // Refusal means no data at all, which differs from the empty AppData that emptyFile gives.
    QCOMPARE(DataFile::decode(input.toStdString()), std::nullopt);
}

// The parser reads past the end of its text: a text that ends at a page edge must not be read beyond it,
// and whatever follows a text must not change what it reads as.
void TestDataFile::readsOnlyWithinTheText()
{
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    void *memory = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(memory != MAP_FAILED);
    char *const pages = static_cast<char *>(memory);
    // The second page becomes inaccessible, so reading even one byte beyond the first ends the
    // test with a fault instead of passing unnoticed.
    QCOMPARE(mprotect(pages + page, page, PROT_NONE), 0);

    // Puts the text's last byte on the last readable one. With pages of 4096 bytes the 25 bytes
    // start at 4071 and end at 4095.
    char *const atEdge = pages + page - emptyFile.size();
    std::memcpy(atEdge, emptyFile.constData(), emptyFile.size());
    // The length is passed explicitly, as no terminating zero follows the text and looking for one
    // would run into the closed page.
    QCOMPARE(DataFile::decode({atEdge, std::size_t(emptyFile.size())}), AppData());

    const QByteArray followed = emptyFile + R"(,"x":[)";
    char *const inside = pages + 100;
    std::memcpy(inside, followed.constData(), followed.size());
    QCOMPARE(DataFile::decode({inside, std::size_t(emptyFile.size())}), AppData());
    // One byte less cuts off the final brace. The brace still lies in memory right behind the
    // text, and using it would wrongly make the text complete.
    QCOMPARE(DataFile::decode({inside, std::size_t(emptyFile.size() - 1)}), std::nullopt);

    munmap(memory, 2 * page);
}

void TestDataFile::missingFileReadsAsNothing()
{
    QTemporaryDir dir;
    QCOMPARE(DataFile::read(dir.filePath(QStringLiteral("data.json"))).data, std::nullopt);
    // The folder itself is given as the path, which must yield nothing just like a missing file.
    QCOMPARE(DataFile::read(dir.path()).data, std::nullopt);
}

void TestDataFile::readFailsWithItsKind_data()
{
    // Null content: nothing at the path; "/" alone: a folder in place of the file.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<DataFile::ReadError>("error");
    QTest::newRow("missing") << QByteArray() << DataFile::ReadError::missing;
    QTest::newRow("folder in place of the file") << QByteArray("/") << DataFile::ReadError::cannotOpen;
    QTest::newRow("bytes that are no JSON")
        << QByteArray("\xff\xfe{\"apps\"") << DataFile::ReadError::notData;
    QTest::newRow("an array at the top") << QByteArray("[]") << DataFile::ReadError::notData;
    QTest::newRow("a field of the wrong type")
        << QByteArray(R"({"apps":"none","keywords":[]})") << DataFile::ReadError::notData;
}

// The system's words come with a file that does not open, as QFile gives them; data that do not decode
// have none.
void TestDataFile::readFailsWithItsKind()
{
    QFETCH(QByteArray, content);
    QFETCH(DataFile::ReadError, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.json"));
    // The marker is tested first, since "/" is not null either and would otherwise be written into
    // a file.
    if (content == "/") {
        QVERIFY(QDir().mkdir(path));
    } else if (!content.isNull()) {
        // The file lives only in this block: its destructor flushes and closes it, so the content
        // is on disk before the read below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QFile probe(path);
    // The expected message is taken from a failed open of the same path, so the test does not
    // depend on the system's wording or language. If the open succeeds, no message is expected.
    const QString systemWords = probe.open(QIODevice::ReadOnly) ? QString() : probe.errorString();

    const DataFile::ReadResult result = DataFile::read(path);
    QCOMPARE(result.data, std::nullopt);
    QCOMPARE(result.error, error);
    QCOMPARE(result.message, systemWords);
    // Holds the message to both directions: present for missing and cannotOpen, empty for notData.
    // Comparing with the probe alone would also pass if both were empty.
    QCOMPARE(result.message.isEmpty(), error == DataFile::ReadError::notData);
}

void TestDataFile::nonFiniteDateEncodesNothing()
{
    AppData data;
    // JSON has no way to write NaN, so the encoder must return no bytes at all rather than a text
    // that could not be read back.
    data.lastRefresh = Date{std::nan("")};
    QVERIFY(DataFile::encode(data).isEmpty());
}

void TestDataFile::impossibleRanksReadAsNone_data()
{
    QTest::addColumn<QByteArray>("rank");
    QTest::addColumn<bool>("kept");
    // Ranks 1 to 200 are kept; the rows test both ends, the neighbours 0 and 201, and the int64
    // limits.
    QTest::newRow("first") << QByteArray("1") << true;
    QTest::newRow("last searched") << QByteArray("200") << true;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("negative") << QByteArray("-3") << false;
    QTest::newRow("past the search") << QByteArray("201") << false;
    QTest::newRow("largest integer") << QByteArray("9223372036854775807") << false;
    QTest::newRow("smallest integer") << QByteArray("-9223372036854775808") << false;
}

// A rank wherever it is stored: a keyword's history, a rival's rank and a chart position.
void TestDataFile::impossibleRanksReadAsNone()
{
    QFETCH(QByteArray, rank);
    QFETCH(bool, kept);
    // R stands for the rank in four places. The search includes the colon, so the capital R in
    // categoryRank and overallRank is left alone: for 201 the text holds "overallRank":201.
    const QByteArray file =
        QByteArray(
            R"({"apps":[],"keywords":[{"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","appId":1,)"
            R"("term":"a","country":"us","history":[{"date":0,"rank":R}],"rivalRanks":{"7":R,"8":5}}],)"
            R"("charts":{"1":[{"date":0,"country":"us","genre":"G","categoryRank":R,"overallRank":R}]}})")
            .replace(":R", QByteArray(":" + rank));
    const auto data = DataFile::decode(file.toStdString());
    // An integer out of range must not make the file unreadable, unlike a rank of the wrong form
    // such as 5.0.
    QVERIFY(data);
    const std::optional<qint64> expected = kept ? std::optional<qint64>(rank.toLongLong()) : std::nullopt;
    const TrackedKeyword &keyword = data->keywords.first();
    QCOMPARE(keyword.history.first().rank, expected);
    // Rival ranks are plain integers that cannot be empty, so an impossible one shows as a missing
    // entry, for which value() gives the -1.
    QCOMPARE(keyword.rivalRanks->value(7, -1), kept ? *expected : -1);
    // The rival next to it keeps its rank; only the impossible entry is affected.
    QCOMPARE(keyword.rivalRanks->value(8), 5);
    const ChartPoint point = data->charts->value(1).first();
    QCOMPARE(point.categoryRank, expected);
    QCOMPARE(point.overallRank, expected);
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_data_file.moc"
