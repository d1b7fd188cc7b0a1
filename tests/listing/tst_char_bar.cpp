/*
 * Checks the character bar's fraction, over-limit flag and text for counts below, at and above a
 * limit of 100, then renders each state once.
 */
#include "listing/char_bar.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestCharBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void states_data();
    void states();
};

void TestCharBar::states_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty: only the track") << 0 << 0.0 << false << u"0/100"_s;
    QTest::newRow("half") << 50 << 0.5 << false << u"50/100"_s;
    // Reaching the limit exactly is not over it.
    QTest::newRow("full, accent") << 100 << 1.0 << false << u"100/100"_s;
    // The fraction stops at 1.0, while the text keeps the real count of 130.
    QTest::newRow("over: full, red") << 130 << 1.0 << true << u"130/100"_s;
}

void TestCharBar::states()
{
    QFETCH(int, count);
    QFETCH(double, fraction);
    QFETCH(bool, over);
    QFETCH(QString, text);
    CharBar bar;
    bar.setCount(count, 100);
    QCOMPARE(bar.fraction(), fraction);
    QCOMPARE(bar.isOver(), over);
    QCOMPARE(bar.text(), text);
    bar.resize(300, 20);
    bar.show();
    // Painting every state must hold.
    QVERIFY(!bar.grab().isNull());
}

QTEST_MAIN(TestCharBar)
#include "tst_char_bar.moc"
