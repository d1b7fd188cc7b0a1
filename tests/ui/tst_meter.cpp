/*
 * Checks how a Meter turns an optional number into a text and a bar: the text shows the number as
 * given after its prefix, while the bar stays between 0 and 100.
 */
#include "ui/meter.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;

class TestMeter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shows_data();
    void shows();
};

void TestMeter::shows_data()
{
    QTest::addColumn<std::optional<qint64>>("value");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bar");
    // With no value the text is a dash alone, without the prefix, which sets it apart from a real
    // zero.
    QTest::newRow("absent") << std::optional<qint64>() << QStringLiteral("P") << QStringLiteral("-") << 0;
    QTest::newRow("with prefix") << std::optional<qint64>(42) << QStringLiteral("P") << QStringLiteral("P42")
                                 << 42;
    QTest::newRow("zero") << std::optional<qint64>(0) << QString() << QStringLiteral("0") << 0;
    QTest::newRow("full") << std::optional<qint64>(100) << QString() << QStringLiteral("100") << 100;
    // The number is shown as given; the bar cannot show more than full or less than empty.
    QTest::newRow("above the scale") << std::optional<qint64>(150) << QString() << QStringLiteral("150")
                                     << 100;
    QTest::newRow("below the scale") << std::optional<qint64>(-5) << QString() << QStringLiteral("-5") << 0;
}

void TestMeter::shows()
{
    QFETCH(std::optional<qint64>, value);
    QFETCH(QString, prefix);
    QFETCH(QString, text);
    QFETCH(int, bar);
    Meter meter(60, prefix, QColor(52, 120, 246));
    meter.setValue(value);
    // value() returns what was set, without the bar's limits: 150 stays 150 while the bar stops at
    // 100.
    QCOMPARE(meter.value(), value);
    QCOMPARE(meter.text(), text);
    QCOMPARE(meter.barValue(), bar);
    // The label is found by its object name, so the widget has to keep that name.
    auto *label = meter.findChild<QLabel *>(QStringLiteral("meterLabel"));
    // The meter is not shown here, so the width must be fixed beforehand. It is the same for "-"
    // and "P42", which keeps bars in a list aligned.
    QCOMPARE(label->width(), 34);
    QVERIFY(label->alignment() & Qt::AlignRight);
}

QTEST_MAIN(TestMeter)
#include "tst_meter.moc"
