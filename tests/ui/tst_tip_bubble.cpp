#include "ui/tip_bubble.h"

#include <QTest>

using namespace Zarvel;

class TestTipBubble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void size_data();
    void size();
    void arrowSide_data();
    void arrowSide();
};

void TestTipBubble::size_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << QStringLiteral("Clear the search") << false;
    QTest::newRow("long") << QStringLiteral(
                                 "Remove the app. Its keywords and their whole rank history are deleted "
                                 "with it; this cannot be undone.")
                          << true;
    QTest::newRow("one long word") << QString(80, u'W') << true;
}

void TestTipBubble::size()
{
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    TipBubble bubble;
    bubble.setText(text);
    const QSizeF textSize = bubble.textSize();
    const qreal lineHeight = QFontMetricsF(bubble.font()).height();
    QVERIFY(textSize.width() <= 240);
    QCOMPARE(textSize.height() > 1.5 * lineHeight, wraps);
    // Text, 8 + 8 inside the bubble and 5 + 5 above and below it, the 5-point arrow, and 8
    // points of clear margin all round for the shadow.
    QCOMPARE(bubble.sizeHint(), QSize(int(textSize.width()) + 16 + 16, int(textSize.height()) + 10 + 5 + 16));
}

void TestTipBubble::arrowSide_data()
{
    QTest::addColumn<bool>("up");
    QTest::newRow("arrow above") << true;
    QTest::newRow("arrow below") << false;
}

void TestTipBubble::arrowSide()
{
    QFETCH(bool, up);
    TipBubble bubble;
    bubble.setText(QStringLiteral("Settings"));
    bubble.setArrowUp(up);
    bubble.resize(bubble.sizeHint());
    const QImage picture = bubble.grab().toImage();
    const QRgb fill = bubble.fill().rgb();
    // The arrow's end lies 8 points in from the margin edge: 3 points into it the arrow is
    // under the middle but not 20 points to the side, where only the margin lies.
    const int middle = picture.width() / 2;
    const int row = up ? 8 + 3 : picture.height() - 8 - 3;
    QCOMPARE(picture.pixelColor(middle, row).rgb(), fill);
    QVERIFY(picture.pixelColor(middle - 20, row).rgb() != fill);
    // The other end is the bubble's straight edge.
    const int otherRow = up ? picture.height() - 8 - 3 : 8 + 3;
    QCOMPARE(picture.pixelColor(middle - 20, otherRow).rgb(), fill);
}

QTEST_MAIN(TestTipBubble)
#include "tst_tip_bubble.moc"
