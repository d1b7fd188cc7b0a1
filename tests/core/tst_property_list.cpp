/*
 * Checks PropertyList::read(), which turns an XML or binary property list into a QVariant, or into
 * nothing when the document is invalid. Stored samples of both forms must give the same values.
 * The invalid documents are built in place by xml() and binary(), so each one carries a single
 * defect in an otherwise proper frame. The last test guards the cost of reading shared objects.
 */
#include "core/property_list.h"
#include "support/test_env.h"

#include <QDateTime>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestPropertyList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBothForms_data();
    void readsBothForms();
    void unreadable_data();
    void unreadable();
    void sharedObjectsAreReadOnce();
};

namespace {
// Builds each number as a qint64, so 42 and 5000000000, which does not fit in 32 bits, are stored
// the same way.
QVariant integer(qint64 value)
{
    return QVariant(value);
}

QByteArray xml(const QByteArray &body)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + body + "</plist>";
}

// A binary document: the header, the objects, an offset table of one-byte offsets and the trailer.
QByteArray binary(const QList<QByteArray> &objects, quint8 top = 0)
{
    QByteArray out = "bplist00";
    QByteArray offsets;
    for (const QByteArray &object : objects) {
        // Offsets count from the start of the document, so the first object lies at 8, right after
        // the header. One byte for each means the objects must end by offset 255.
        offsets.append(char(out.size()));
        out += object;
    }
    const quint8 tableOffset = quint8(out.size());
    out += offsets;
    // The trailer is 32 bytes: six unused, the sizes of an offset and of a reference (one byte
    // each), then the object count, the top object and the table offset as 8-byte big-endian
    // numbers.
    out += QByteArray(6, '\0') + char(1) + char(1);
    out += QByteArray(7, '\0') + char(objects.size());
    out += QByteArray(7, '\0') + char(top);
    out += QByteArray(7, '\0') + char(tableOffset);
    return out;
}
} // namespace

void TestPropertyList::readsBothForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("xml") << QStringLiteral("plist/all-types.xml");
    QTest::newRow("binary") << QStringLiteral("plist/all-types.bplist");
}

void TestPropertyList::readsBothForms()
{
    QFETCH(QString, file);
    // One key for each kind of value, including empty text, an empty list and an empty map, which
    // must not vanish. The blob's length is given because its first byte is zero and would end a
    // plain C string.
    const QVariantMap expected{
        {QStringLiteral("name"), QStringLiteral("Çizim & Not <beta>")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("emoji"), QStringLiteral("🎧 focus")},
        {QStringLiteral("count"), integer(42)},
        {QStringLiteral("negative"), integer(-7)},
        {QStringLiteral("big"), integer(5000000000)},
        {QStringLiteral("ratio"), 0.25},
        {QStringLiteral("yes"), true},
        {QStringLiteral("no"), false},
        {QStringLiteral("when"), QDateTime(QDate(2024, 5, 1), QTime(7, 0), Qt::UTC)},
        {QStringLiteral("blob"), QByteArray("\x00\x01zarvel", 8)},
        {QStringLiteral("list"),
         QVariantList{integer(1), QStringLiteral("two"), QVariantList(), QVariantMap()}},
        {QStringLiteral("nested"),
         QVariantMap{{QStringLiteral("inner"), QVariantList{QStringLiteral("a"), QStringLiteral("a")}}}},
    };
    const std::optional<QVariant> read = PropertyList::read(readData(file));
    QVERIFY(read);
    const QVariantMap map = read->toMap();
    // Comparing the keys first catches extra entries, which the loop over the expected ones would
    // miss.
    QCOMPARE(map.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(map.value(it.key()), it.value());
}

void TestPropertyList::unreadable_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("json") << QByteArray(R"({"hints":[]})");
    QTest::newRow("html error page") << QByteArray(
        "<!DOCTYPE html><html><body>Service Unavailable</body></html>");
    // The closing plist tag is 8 characters long, so exactly that is cut off and the dict and
    // arrays stay open.
    QTest::newRow("cut short") << xml("<dict><key>hints</key><array><dict>").chopped(8);
    QTest::newRow("key without value") << xml("<dict><key>hints</key></dict>");
    QTest::newRow("value without key") << xml("<dict><string>x</string></dict>");
    QTest::newRow("unknown element") << xml("<dict><key>a</key><set/></dict>");
    QTest::newRow("stray text") << xml("<array>loose<string>x</string></array>");
    QTest::newRow("two values") << xml("<string>a</string><string>b</string>");
    QTest::newRow("bad integer") << xml("<integer>12abc</integer>");
    QTest::newRow("bad date") << xml("<date>yesterday</date>");
    // The tags are balanced, so only the depth of 300 can make the reader refuse it.
    QTest::newRow("too deep") << xml(QByteArray("<array>").repeated(300) +
                                     QByteArray("</array>").repeated(300));
    // The full document is 8 + 2 + 1 + 32 = 43 bytes; keeping 20 cuts into the trailer.
    QTest::newRow("binary cut short") << binary({QByteArray("\x51\x61", 2)}).left(20);
    // An array whose only reference is 0, which is the array itself; following it blindly would
    // never end.
    QTest::newRow("binary cycle") << binary({QByteArray("\xA1\x00", 2)});
    QTest::newRow("binary ref out of range") << binary({QByteArray("\xA1\x07", 2)});
    // The text claims 127 characters but only two follow. The literal is split because a and b are
    // hex digits and would otherwise be taken into the escape.
    QTest::newRow("binary length beyond the objects") << binary({QByteArray("\x5F\x10\x7F"
                                                                            "ab",
                                                                            5)});
    // Key and value both refer to object 1, which is the integer 5.
    QTest::newRow("binary key not text")
        << binary({QByteArray("\xD1\x01\x01", 3), QByteArray("\x10\x05", 2)});
    QTest::newRow("binary top beyond count") << binary({QByteArray("\x09", 1)}, 3);
}

void TestPropertyList::unreadable()
{
    QFETCH(QByteArray, document);
    QVERIFY(!PropertyList::read(document));
}

// Each level holds the next one twice: 2^40 paths, 41 objects.
void TestPropertyList::sharedObjectsAreReadOnce()
{
    QList<QByteArray> objects;
    // Level i refers twice to object i + 1, and the last object is a short text. Reading each
    // reference anew would never finish in practice.
    for (int i = 0; i < 40; ++i)
        objects.append(QByteArray("\xA2") + char(i + 1) + char(i + 1));
    objects.append(QByteArray("\x51\x61", 2));
    const std::optional<QVariant> read = PropertyList::read(binary(objects));
    QVERIFY(read);
    // Only the top level is compared, since walking the whole result would again take 2^40 steps.
    QCOMPARE(read->toList().size(), 2);
}

QTEST_GUILESS_MAIN(TestPropertyList)
#include "tst_property_list.moc"
