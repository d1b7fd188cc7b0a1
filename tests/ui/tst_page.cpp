/*
 * Checks that Page keeps its sections in a centred column of limited width and scrolls vertically
 * when they do not fit. Positions are read only after the window is exposed, because the layout
 * has not settled before that.
 */
#include "ui/ds.h"
#include "ui/page.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

using namespace Zarvel;

class TestPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centresAColumn_data();
    void centresAColumn();
    void scrollsLongContent();
};

void TestPage::centresAColumn_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("columnX");
    QTest::addColumn<int>("columnWidth");
    // The spare 400 points are split evenly, which puts the column at 200. At 1200 or less the
    // column fills the window and starts at 0.
    QTest::newRow("wider than 1200") << 1600 << 200 << 1200;
    QTest::newRow("exactly 1200") << 1200 << 0 << 1200;
    QTest::newRow("narrow") << 700 << 0 << 700;
}

void TestPage::centresAColumn()
{
    QFETCH(int, windowWidth);
    QFETCH(int, columnX);
    QFETCH(int, columnWidth);
    Page page;
    auto *first = new QLabel(QStringLiteral("First section"));
    auto *second = new QLabel(QStringLiteral("Second section"));
    page.addSection(first);
    page.addSection(second);
    page.resize(windowWidth, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(page.column()->x(), columnX);
    QCOMPARE(page.column()->width(), columnWidth);
    // 24 points of padding inside the column, 16 between sections, the content at most 1152 wide.
    QCOMPARE(first->geometry().topLeft(), QPoint(24, 24));
    QCOMPARE(first->width(), columnWidth - 48);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge where
    // the gap starts.
    QCOMPARE(second->y(), first->geometry().bottom() + 1 + 16);
    // The canvas colour fills both sides.
    const QImage picture = page.grab().toImage();
    // In the wide window these points lie beside the column; in the narrower ones they fall in its
    // padding, clear of the labels.
    QCOMPARE(picture.pixelColor(2, 250), DS::canvas());
    QCOMPARE(picture.pixelColor(windowWidth - 3, 250), DS::canvas());
}

void TestPage::scrollsLongContent()
{
    Page page;
    for (int i = 0; i < 40; ++i)
        page.addSection(new QLabel(QStringLiteral("Section %1").arg(i)));
    page.resize(600, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The 39 gaps of 16 alone take 624 points, so the content exceeds 300 whatever the font. The
    // bar may appear some events later, hence the retry.
    QTRY_VERIFY(page.verticalScrollBar()->isVisible());
    QVERIFY(page.verticalScrollBar()->maximum() > 0);
    QVERIFY(!page.horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
