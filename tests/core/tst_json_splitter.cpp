/*
 * Walks JSON texts two levels deep with JsonSplitter and compares what is seen. The same text is
 * read once from memory and once through a callback that hands out small pieces, and both walks
 * must agree. Broken texts and a failing read must leave the walk unfinished, which walk() marks
 * with a last "!".
 */
#include "core/json_splitter.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace Zarvel;

class TestJsonSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readInWindowsAsInMemory_data();
    void readInWindowsAsInMemory();
    void faults_data();
    void faults();
};

namespace {

// Every value at the second level, with the member names of objects, as "name=value" lines; "!" once the
// walk failed.
std::vector<std::string> walk(JsonSplitter &split)
{
    std::vector<std::string> seen;
    const char outer = split.peek();
    // open() gives false for an empty container, so "e":[] in the sample adds no line.
    for (bool more = split.open(outer); more; more = split.next()) {
        const std::string name = outer == '{' ? std::string(split.name()) + '=' : std::string();
        const char inner = split.peek();
        if (inner != '[' && inner != '{') {
            seen.push_back(name + std::string(split.value()));
            continue;
        }
        // Goes no deeper than this: an inner container such as {"n":[1,2]} is taken as one value,
        // brackets and all.
        for (bool item = split.open(inner); item; item = split.next()) {
            const std::string key = inner == '{' ? std::string(split.name()) + ':' : std::string();
            const std::string_view value = split.value();
            // The offset is recorded too, so the windowed walk must report the same positions as
            // the one in memory, wherever its window stands.
            seen.push_back(name + key + std::string(value) + '@' + std::to_string(split.offsetOf(value)));
        }
    }
    // The loops end the same way at a closing bracket and at a fault, so finished() has to tell
    // the two apart.
    if (!split.finished())
        seen.emplace_back("!");
    return seen;
}

// A text of about `size` bytes with a bracket, a quote or a backslash wherever a walk could trip.
std::string sample(std::size_t size)
{
    std::string text = R"( {"a" : [1, "x]}\"[{\\", {"b":[[]],"c":"}"} , -2.5e3, true, null ],)";
    text += R"("long":[")";
    text += std::string(size, 'y');
    // These braces lie inside a string and must not count as nesting. With them the text is about
    // one and a half times `size` long.
    text += R"(",{"z":")" + std::string(size / 2, '{') + R"("}],"m":{"k\"]" : {"n":[1,2]}, "e":[] },)";
    text += R"("s":"end\\"} )";
    return text;
}

} // namespace

void TestJsonSplitter::readInWindowsAsInMemory_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("step");
    QTest::newRow("one window, one read") << 100 << 100000;
    QTest::newRow("values across windows, a byte at a time") << 3000 << 1;
    QTest::newRow("a value larger than the window") << 20000 << 7;
    QTest::newRow("large reads") << 50000 << 100000;
}

void TestJsonSplitter::readInWindowsAsInMemory()
{
    QFETCH(int, size);
    QFETCH(int, step);
    const std::string text = sample(std::size_t(size));
    JsonSplitter whole(text);
    const std::vector<std::string> expected = walk(whole);
    // Without this, two walks that fail in the same way would pass as equal.
    QCOMPARE(expected.back().back() != '!', true);

    std::size_t at = 0;
    // Hands out at most `step` bytes a read, so that values keep running past what is read.
    JsonSplitter windowed(
        [&](char *into, std::size_t room) {
            // Never more than the room offered, the step or what is left. Once all is handed out
            // the count is 0, which ends the text.
            const std::size_t count = std::min({room, std::size_t(step), text.size() - at});
            text.copy(into, count, at);
            at += count;
            return std::int64_t(count);
        },
        64);
    QCOMPARE(walk(windowed), expected);
}

void TestJsonSplitter::faults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("not closed") << QByteArray(R"({"a":[1,2)");
    // The closing brackets belong to the open string, so nothing is closed at all.
    QTest::newRow("string not closed") << QByteArray(R"({"a":["x]})");
    QTest::newRow("comma at the end") << QByteArray(R"({"a":[1,],"b":1})");
    QTest::newRow("missing colon") << QByteArray(R"({"a" [1]})");
    QTest::newRow("name not a text") << QByteArray(R"({a:[1]})");
    QTest::newRow("crossed brackets") << QByteArray(R"({"a":[1}})");
    QTest::newRow("text after the end") << QByteArray(R"({"a":[1]} x)");
    // An empty text is the sign for faults() to use a failing reader instead.
    QTest::newRow("a failing read") << QByteArray();
}

void TestJsonSplitter::faults()
{
    QFETCH(QByteArray, text);
    if (!text.isEmpty()) {
        const std::string source = text.toStdString();
        JsonSplitter whole(source);
        QCOMPARE(walk(whole).back(), std::string("!"));
        return;
    }
    bool first = true;
    // The first read gives a valid "{" and the next one reports -1, so the failure strikes after
    // the walk has begun.
    JsonSplitter failing(
        [&](char *into, std::size_t) {
            if (!first)
                return std::int64_t(-1);
            first = false;
            into[0] = '{';
            return std::int64_t(1);
        },
        64);
    QCOMPARE(walk(failing).back(), std::string("!"));
    // "!" alone would also fit a text that is merely cut short; failed() confirms the fault.
    QVERIFY(failing.failed());
}

QTEST_GUILESS_MAIN(TestJsonSplitter)
#include "tst_json_splitter.moc"
