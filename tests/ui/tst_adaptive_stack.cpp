#include "fake_item.h"
#include "ui/adaptive_stack.h"

#include <QTest>

using namespace Zarvel;

class TestAdaptiveStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measures_data();
    void measures();
    void measuresAtBreakpointWithoutWidth();
    void placesSideBySide();
    void stacksBelowBreakpoint();
    void singleChildTakesFullWidth();
    void emptyPlacesNothing();
};

namespace {
constexpr qreal spacing = 12;
constexpr qreal breakpoint = 600;

// Children of fixed heights, plus one whose height depends on its width.
AdaptiveStack *stackOf(const QList<int> &heights, int area = 0)
{
    auto *stack = new AdaptiveStack(spacing, breakpoint);
    for (int height : heights)
        stack->addItem(new FakeItem(QSize(100, height)));
    if (area > 0)
        stack->addItem(new FakeItem(QSize(100, 10), area));
    return stack;
}

FakeItem *item(AdaptiveStack *stack, int index)
{
    return static_cast<FakeItem *>(stack->itemAt(index));
}
} // namespace

void TestAdaptiveStack::measures_data()
{
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Side by side the tallest child counts, each measured at the column width.
    QTest::newRow("side by side") << QList<int>{40, 90, 60} << 0 << 700 << 90;
    QTest::newRow("exactly at the breakpoint") << QList<int>{40, 90} << 0 << 600 << 90;
    // (600 - 12) / 2 = 294 per column: 29400 / 294 = 100.
    QTest::newRow("measured at column width") << QList<int>{40} << 29400 << 600 << 100;
    // One point below: stacked, every child at full width, spacing between but not after.
    QTest::newRow("one below the breakpoint") << QList<int>{40, 90, 60} << 0 << 599 << 40 + 90 + 60 + 2 * 12;
    QTest::newRow("stacked measured at full width") << QList<int>{40} << 29950 << 599 << 40 + 50 + 12;
    QTest::newRow("no children, side by side") << QList<int>{} << 0 << 900 << 0;
    QTest::newRow("no children, stacked") << QList<int>{} << 0 << 300 << 0;
}

void TestAdaptiveStack::measures()
{
    QFETCH(QList<int>, heights);
    QFETCH(int, area);
    QFETCH(int, width);
    QFETCH(int, height);
    std::unique_ptr<AdaptiveStack> stack(stackOf(heights, area));
    QVERIFY(stack->hasHeightForWidth());
    QCOMPARE(stack->heightForWidth(width), height);
}

void TestAdaptiveStack::measuresAtBreakpointWithoutWidth()
{
    // Whatever the children's widths: no width offered means side by side at the breakpoint.
    std::unique_ptr<AdaptiveStack> stack(stackOf({40}, 29400));
    QCOMPARE(stack->sizeHint(), QSize(600, 100));
    std::unique_ptr<AdaptiveStack> empty(stackOf({}));
    QCOMPARE(empty->sizeHint(), QSize(600, 0));
}

void TestAdaptiveStack::placesSideBySide()
{
    std::unique_ptr<AdaptiveStack> stack(stackOf({40, 90, 60}));
    stack->setGeometry(QRect(10, 20, 700, 300));
    // (700 - 24) / 3 = 225.33 per column; children keep their heights, top-aligned.
    QCOMPARE(stack->columnWidth(700), 676.0 / 3);
    QCOMPARE(item(stack.get(), 0)->geometry(), QRect(10, 20, 225, 40));
    QCOMPARE(item(stack.get(), 1)->geometry(), QRect(247, 20, 226, 90));
    QCOMPARE(item(stack.get(), 2)->geometry(), QRect(485, 20, 225, 60));
    QCOMPARE(item(stack.get(), 2)->geometry().right() + 1, 710);
}

void TestAdaptiveStack::stacksBelowBreakpoint()
{
    std::unique_ptr<AdaptiveStack> stack(stackOf({40, 90}, 29950));
    stack->setGeometry(QRect(5, 0, 599, 400));
    QCOMPARE(item(stack.get(), 0)->geometry(), QRect(5, 0, 599, 40));
    QCOMPARE(item(stack.get(), 1)->geometry(), QRect(5, 52, 599, 90));
    QCOMPARE(item(stack.get(), 2)->geometry(), QRect(5, 154, 599, 50));
}

void TestAdaptiveStack::singleChildTakesFullWidth()
{
    std::unique_ptr<AdaptiveStack> stack(stackOf({40}));
    stack->setGeometry(QRect(0, 0, 800, 100));
    QCOMPARE(item(stack.get(), 0)->geometry(), QRect(0, 0, 800, 40));
}

void TestAdaptiveStack::emptyPlacesNothing()
{
    std::unique_ptr<AdaptiveStack> stack(stackOf({}));
    stack->setGeometry(QRect(0, 0, 800, 100));
    QCOMPARE(stack->count(), 0);
    QCOMPARE(stack->heightForWidth(800), 0);
}

QTEST_GUILESS_MAIN(TestAdaptiveStack)
#include "tst_adaptive_stack.moc"
