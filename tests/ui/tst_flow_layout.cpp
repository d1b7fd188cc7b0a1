/*
 * Checks how FlowLayout measures and places fixed-size items in rows, with no GUI running. flowOf
 * builds a layout from a list of sizes; the measuring tests compare what it reports for a width,
 * while the placing tests call setGeometry first and then read the rectangles back through placed.
 * A row is as tall as its tallest item, and the same gap separates items and rows.
 */
#include "fake_item.h"
#include "ui/flow_layout.h"

#include <QTest>

using namespace Zarvel;

class TestFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measures_data();
    void measures();
    void wrapsAtFiveHundredWithoutWidth();
    void placesAndWraps();
    void wideChildStandsAlone();
};

namespace {
using Sizes = QList<QSize>;

FlowLayout *flowOf(const Sizes &sizes, qreal spacing = 10)
{
    auto *flow = new FlowLayout(spacing);
    for (const QSize &size : sizes)
        flow->addItem(new FakeItem(size));
    return flow;
}

QRect placed(FlowLayout *flow, int index)
{
    // The cast holds because flowOf adds nothing but FakeItem objects to the layout.
    return static_cast<FakeItem *>(flow->itemAt(index))->geometry();
}
} // namespace

void TestFlowLayout::measures_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<qreal>("limit");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("no children") << Sizes{} << 250.0 << QSizeF(0, 0);
    // The running width counts the gap after each child: 100 + 10 + 100 + 10.
    QTest::newRow("two share a row, the third wraps")
        << Sizes{{100, 20}, {100, 30}, {100, 25}} << 250.0 << QSizeF(220, 30 + 10 + 25);
    QTest::newRow("all on one row") << Sizes{{100, 20}, {100, 30}} << 500.0 << QSizeF(220, 30);
    // 100 + 10 + 140 is exactly 250, so the second child fits. The gap counted after it would give
    // 260, which is cut to the limit.
    QTest::newRow("exactly filling the limit stays on the row")
        << Sizes{{100, 20}, {140, 20}} << 250.0 << QSizeF(250, 20);
    QTest::newRow("wider than the limit, capped") << Sizes{{300, 20}, {50, 20}} << 250.0 << QSizeF(250, 50);
}

void TestFlowLayout::measures()
{
    QFETCH(Sizes, sizes);
    QFETCH(qreal, limit);
    QFETCH(QSizeF, size);
    std::unique_ptr<FlowLayout> flow(flowOf(sizes));
    QCOMPARE(flow->sizeWithin(limit), size);
    QCOMPARE(flow->heightForWidth(int(limit)), int(size.height()));
}

void TestFlowLayout::wrapsAtFiveHundredWithoutWidth()
{
    // With no width given the limit is 500: two children run to 420 with their gaps, and a third
    // would reach 620, so it wraps.
    std::unique_ptr<FlowLayout> flow(flowOf({{200, 20}, {200, 20}, {200, 20}}));
    QCOMPARE(flow->sizeHint(), QSize(420, 50));
    std::unique_ptr<FlowLayout> empty(flowOf({}));
    QCOMPARE(empty->sizeHint(), QSize(0, 0));
}

void TestFlowLayout::placesAndWraps()
{
    std::unique_ptr<FlowLayout> flow(flowOf({{100, 20}, {100, 30}, {100, 25}}));
    flow->setGeometry(QRect(5, 5, 250, 100));
    QCOMPARE(placed(flow.get(), 0), QRect(5, 5, 100, 20));
    QCOMPARE(placed(flow.get(), 1), QRect(115, 5, 100, 30));
    // The third child returns to the left edge at 5, below the taller of the first two: 5 + 30 +
    // 10 = 45.
    QCOMPARE(placed(flow.get(), 2), QRect(5, 45, 100, 25));
}

void TestFlowLayout::wideChildStandsAlone()
{
    std::unique_ptr<FlowLayout> flow(flowOf({{50, 20}, {300, 20}, {50, 20}}));
    flow->setGeometry(QRect(0, 0, 250, 100));
    QCOMPARE(placed(flow.get(), 0), QRect(0, 0, 50, 20));
    // Overflowing its own row at its natural width.
    QCOMPARE(placed(flow.get(), 1), QRect(0, 30, 300, 20));
    QCOMPARE(placed(flow.get(), 2), QRect(0, 60, 50, 20));
}

QTEST_GUILESS_MAIN(TestFlowLayout)
#include "tst_flow_layout.moc"
