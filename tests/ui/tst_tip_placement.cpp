/*
 * Checks the placement arithmetic from a table, with no window or screen involved. A frame is
 * centred on the pointer and starts 20 points below it; if it would pass the bottom of the visible
 * area it ends 2 points above the pointer and the arrow points down. Sideways it stays 4 points
 * inside the area.
 */
#include "ui/tip_placement.h"

#include <QTest>

using namespace Zarvel;

class TestTipPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void places_data();
    void places();
};

void TestTipPlacement::places_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QRectF>("visible");
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<bool>("arrowUp");
    // A bubble of 120 × 40 on a screen whose visible area leaves a menu bar above and a dock below.
    const QRectF screen(0, 25, 1440, 875);
    QTest::newRow("under the pointer") << QPointF(700, 400) << screen << QRectF(640, 420, 120, 40) << true;
    // 840 + 20 + 40 = 900, exactly the bottom edge 25 + 875, so touching the edge still counts as
    // fitting.
    QTest::newRow("exactly fits below") << QPointF(700, 840) << screen << QRectF(640, 860, 120, 40) << true;
    // 841 + 60 = 901 passes 900, so the top becomes 841 - 2 - 40 = 799.
    QTest::newRow("one point short: above")
        << QPointF(700, 841) << screen << QRectF(640, 799, 120, 40) << false;
    QTest::newRow("near the bottom") << QPointF(700, 890) << screen << QRectF(640, 848, 120, 40) << false;
    // Centring would give x = 10 - 60 = -50, which is moved to 4.
    QTest::newRow("near the left edge") << QPointF(10, 400) << screen << QRectF(4, 420, 120, 40) << true;
    QTest::newRow("near the right edge")
        << QPointF(1435, 400) << screen << QRectF(1316, 420, 120, 40) << true;
    QTest::newRow("second screen") << QPointF(1500, 300) << QRectF(1440, 0, 1920, 1080)
                                   << QRectF(1444, 320, 120, 40) << true;
    // Narrower than the bubble: the right bound wins.
    QTest::newRow("screen narrower than the bubble")
        << QPointF(50, 100) << QRectF(0, 0, 100, 500) << QRectF(-24, 120, 120, 40) << true;
}

void TestTipPlacement::places()
{
    QFETCH(QPointF, pointer);
    QFETCH(QRectF, visible);
    QFETCH(QRectF, frame);
    QFETCH(bool, arrowUp);
    // The expected frames in the table hold for this size only.
    const TipPlacement placement = TipPlacement::place(pointer, QSizeF(120, 40), visible);
    QCOMPARE(placement.frame, frame);
    QCOMPARE(placement.arrowUp, arrowUp);
}

QTEST_GUILESS_MAIN(TestTipPlacement)
#include "tst_tip_placement.moc"
