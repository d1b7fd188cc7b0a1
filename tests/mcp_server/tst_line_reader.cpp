#include "mcp_server/line_reader.h"

#include <QTemporaryFile>
#include <QTest>

using namespace Zarvel;

class TestLineReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
};

namespace {
constexpr qsizetype cap = 8;
} // namespace

void TestLineReader::lines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty input") << QByteArray() << QList<QByteArray>();
    // The server removes the carriage return; a blank line is a line.
    QTest::newRow("line ends and a last line without one")
        << QByteArray("a\r\nbb\n\nccc") << QList<QByteArray>{"a\r", "bb", "", "ccc"};
    QTest::newRow("at the cap") << QByteArray("12345678\nx") << QList<QByteArray>{"12345678", "x"};
    // The cap is on the content: a carriage return does not count.
    QTest::newRow("at the cap with a carriage return")
        << QByteArray("12345678\r\nx") << QList<QByteArray>{"12345678\r", "x"};
    QTest::newRow("last line at the cap with a carriage return")
        << QByteArray("x\n12345678\r") << QList<QByteArray>{"x", "12345678\r"};
    QTest::newRow("over the cap with a carriage return")
        << QByteArray("123456789\r\nx") << QList<QByteArray>{"x"};
    QTest::newRow("over the cap by a byte that is not a carriage return")
        << QByteArray("12345678\r9\nx") << QList<QByteArray>{"x"};
    QTest::newRow("over the cap, ended in the same read")
        << QByteArray("y\n123456789\nx\n") << QList<QByteArray>{"y", "x"};
    // Longer than one read: dropped as it comes.
    QTest::newRow("over the cap, across reads")
        << QByteArray("y\n" + QByteArray(200'000, 'z') + "\nx") << QList<QByteArray>{"y", "x"};
    QTest::newRow("last line over the cap") << QByteArray("x\n123456789") << QList<QByteArray>{"x"};
    QTest::newRow("two long lines in a row")
        << QByteArray(QByteArray(100'000, 'z') + '\n' + QByteArray(70'000, 'z') + "\n\nx")
        << QList<QByteArray>{"", "x"};
}

void TestLineReader::lines()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, lines);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(input);
    file.flush();
    file.seek(0);

    LineReader reader(int(file.handle()), cap);
    QList<QByteArray> read;
    while (const std::optional<QByteArray> line = reader.next())
        read.append(*line);
    QCOMPARE(read, lines);
    QVERIFY(!reader.next());
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_line_reader.moc"
