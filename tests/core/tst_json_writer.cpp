/*
 * Pins down the exact bytes JsonWriter produces for texts, numbers and nested containers. A test
 * feeds a new writer and ends with take(), which hands over the output. The writer sets commas,
 * colons and quotes itself, so callers pass only keys, values and the begin and end of containers.
 * A number JSON cannot express makes the whole output empty.
 */
#include "core/json_writer.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Zarvel;

class TestJsonWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escapesTexts_data();
    void escapesTexts();
    void writesNumbers_data();
    void writesNumbers();
    void placesCommas();
    void nonFiniteNumberSpoilsOutput_data();
    void nonFiniteNumberSpoilsOutput();
    void growsPastFirstBuffer();
};

namespace {
QByteArray written(const QString &text)
{
    JsonWriter writer;
    writer.value(QStringView(text));
    return writer.take();
}

// Builds a text from raw UTF-16 units, so that lone surrogates can be tested. The length is passed
// along, since a 0x00 unit would otherwise end the text. QString copies the units, so the list
// need not outlive the call.
QString units(std::initializer_list<char16_t> list)
{
    return QString(reinterpret_cast<const QChar *>(list.begin()), qsizetype(list.size()));
}
} // namespace

void TestJsonWriter::escapesTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("empty") << QString() << QByteArray(R"("")");
    QTest::newRow("quote and backslash")
        << QStringLiteral(R"(say "hi" \ bye)") << QByteArray(R"("say \"hi\" \\ bye")");
    QTest::newRow("short escapes") << QStringLiteral("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    // JSON demands escapes only below 0x20, so 0x7f passes through as it is.
    QTest::newRow("other controls") << units({0x00, 0x01, 0x1f, 0x7f})
                                    << QByteArray("\"\\u0000\\u0001\\u001f\x7f\"");
    QTest::newRow("slash kept") << QStringLiteral("a/b") << QByteArray(R"("a/b")");
    // Long runs take the eight-at-a-time path; specials at its edges must still be seen.
    QTest::newRow("special at block edges") << QStringLiteral("\"abcdef\"g\"hijklmnopq\\rstuvwx\n")
                                            << QByteArray(R"("\"abcdef\"g\"hijklmnopq\\rstuvwx\n")");
    // 33 letters are four blocks of eight and one left over.
    QTest::newRow("long plain run") << QString(33, u'x') << QByteArray('"' + QByteArray(33, 'x') + '"');
    QTest::newRow("two-byte letters")
        << QStringLiteral("Fotoğraf Düzenleyici çşıİ") << QByteArray("\"Fotoğraf Düzenleyici çşıİ\"");
    QTest::newRow("three-byte letters")
        << QStringLiteral("€ 写真 \uffff") << QByteArray("\"€ 写真 \xef\xbf\xbf\"");
    QTest::newRow("surrogate pair") << QStringLiteral("a😀b") << QByteArray("\"a😀b\"");
    // Half a pair has no UTF-8 form; it becomes U+FFFD, the bytes ef bf bd.
    QTest::newRow("lone high surrogate at end") << units({u'a', 0xd83d}) << QByteArray("\"a\xef\xbf\xbd\"");
    // The replacement must not swallow the letter after it. The expected literal is split because
    // \xbd followed by "abc" would be read as one longer hex escape.
    QTest::newRow("lone high surrogate before text")
        << units({0xd83d, u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h', u'i'})
        << QByteArray("\"\xef\xbf\xbd"
                      "abcdefghi\"");
    QTest::newRow("lone low surrogate") << units({0xde00, u'x'}) << QByteArray("\"\xef\xbf\xbdx\"");
    // The first unit has no partner and is replaced; the second joins 0xde00 to form U+1F600.
    QTest::newRow("high surrogate twice, then pair")
        << units({0xd83d, 0xd83d, 0xde00}) << QByteArray("\"\xef\xbf\xbd😀\"");
}

void TestJsonWriter::escapesTexts()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    QCOMPARE(written(text), json);
}

void TestJsonWriter::writesNumbers_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("zero") << 0.0 << QByteArray("0");
    // The sign is dropped, and the check by strtod still holds, as 0.0 equals -0.0.
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("whole date") << 757382400.0 << QByteArray("757382400");
    QTest::newRow("date with fraction") << 757382400.123 << QByteArray("757382400.123");
    QTest::newRow("rating") << 4.65 << QByteArray("4.65");
    QTest::newRow("negative") << -1.5 << QByteArray("-1.5");
    QTest::newRow("tiny") << 5e-324 << QByteArray("5e-324");
    QTest::newRow("beyond exact integers") << 1e300 << QByteArray("1e+300");
}

void TestJsonWriter::writesNumbers()
{
    QFETCH(double, number);
    QFETCH(QByteArray, json);
    JsonWriter writer;
    writer.value(number);
    const QByteArray text = writer.take();
    QCOMPARE(text, json);
    // QCOMPARE allows doubles a tiny difference, so the exact check is the one on the text above.
    QCOMPARE(std::strtod(text.constData(), nullptr), number);
}

void TestJsonWriter::placesCommas()
{
    JsonWriter writer;
    writer.beginObject();
    writer.key("list");
    writer.beginArray();
    writer.value(qint64(1));
    // The smallest value has no positive counterpart in 64 bits, so writing it by negating first
    // would overflow.
    writer.value(std::numeric_limits<qint64>::min());
    writer.beginObject();
    writer.endObject();
    writer.beginArray();
    writer.endArray();
    writer.value(std::string_view("ascii"));
    writer.endArray();
    // Names in JSON must be strings, so a number used as a key comes out in quotes: "42".
    writer.key(qint64(42));
    writer.beginObject();
    // Keys are escaped like values; the quote inside becomes \".
    writer.key(u"a\"b");
    writer.value(std::numeric_limits<qint64>::max());
    writer.key(qint64(-7));
    writer.value(u"x");
    writer.endObject();
    writer.key("empty");
    writer.beginObject();
    writer.endObject();
    writer.endObject();
    const QByteArray expected = R"({"list":[1,-9223372036854775808,{},[],"ascii"],)"
                                R"("42":{"a\"b":9223372036854775807,"-7":"x"},"empty":{}})";
    QCOMPARE(writer.take(), expected);
}

void TestJsonWriter::nonFiniteNumberSpoilsOutput_data()
{
    QTest::addColumn<double>("number");
    QTest::newRow("NaN") << std::nan("");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
}

void TestJsonWriter::nonFiniteNumberSpoilsOutput()
{
    QFETCH(double, number);
    JsonWriter writer;
    writer.beginArray();
    writer.value(1.5);
    writer.value(number);
    // Good values after the bad one must not revive the output: the failure lasts until take().
    writer.value(2.5);
    writer.endArray();
    QVERIFY(writer.take().isEmpty());
}

void TestJsonWriter::growsPastFirstBuffer()
{
    // Each é takes two bytes in UTF-8, so this one value adds 600,000 bytes at once, after many
    // small writes have made the buffer grow step by step.
    const QString big(300'000, u'é');
    QByteArray expected = "[";
    JsonWriter writer;
    writer.beginArray();
    for (qint64 i = 0; i < 100'000; ++i) {
        writer.value(i);
        // The comma after the last number is right, because the long text still follows it.
        expected += QByteArray::number(i) + ',';
    }
    writer.value(QStringView(big));
    writer.endArray();
    expected += '"' + big.toUtf8() + "\"]";
    QCOMPARE(writer.take(), expected);
}

QTEST_GUILESS_MAIN(TestJsonWriter)
#include "tst_json_writer.moc"
