#include "fake_item.h"
#include "ui/card_row.h"
#include "ui/flow_grid.h"
#include "ui/surface.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;

class TestFlowGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columns_data();
    void columns();
    void measuresRows();
    void measuresWithoutWidth();
    void placesRowByRow();
    void offersRowHeight();
    void emptyGrid();
    void degenerateStep();
    void cardRowLaysOutCards();
};

namespace {
FlowGrid *gridOf(int children, qreal minimum = 200, qreal spacing = 12)
{
    auto *grid = new FlowGrid(minimum, spacing);
    for (int i = 0; i < children; ++i)
        grid->addItem(new FakeItem(QSize(50, 30)));
    return grid;
}

QRect placed(FlowGrid *grid, int index)
{
    return static_cast<FakeItem *>(grid->itemAt(index))->geometry();
}
} // namespace

void TestFlowGrid::columns_data()
{
    QTest::addColumn<int>("children");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<qreal>("columnWidth");
    QTest::newRow("three at 700") << 3 << 700.0 << 3 << 676.0 / 3;
    QTest::newRow("never more columns than children") << 3 << 2000.0 << 3 << 1976.0 / 3;
    QTest::newRow("narrower than the minimum") << 3 << 150.0 << 1 << 150.0;
    QTest::newRow("five at 700") << 5 << 700.0 << 3 << 676.0 / 3;
    QTest::newRow("two share 1000") << 2 << 1000.0 << 2 << 494.0;
    // (412 + 12) / 212 = 2 exactly; one point less fits only one.
    QTest::newRow("two minimums exactly") << 4 << 412.0 << 2 << 200.0;
    QTest::newRow("one point short of two") << 4 << 411.0 << 1 << 411.0;
}

void TestFlowGrid::columns()
{
    QFETCH(int, children);
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QFETCH(qreal, columnWidth);
    std::unique_ptr<FlowGrid> grid(gridOf(children));
    QCOMPARE(grid->columnsAt(width), columns);
    QCOMPARE(grid->columnWidthAt(width), columnWidth);
}

void TestFlowGrid::measuresRows()
{
    // Rows of three at 700; each row as tall as its tallest cell.
    FlowGrid grid(200, 12);
    for (int height : {30, 80, 40, 20, 50})
        grid.addItem(new FakeItem(QSize(50, height)));
    QCOMPARE(grid.heightForWidth(700), 80 + 12 + 50);
    QCOMPARE(grid.heightForWidth(150), 30 + 80 + 40 + 20 + 50 + 4 * 12);
}

void TestFlowGrid::measuresWithoutWidth()
{
    // All children side by side at the minimum width.
    std::unique_ptr<FlowGrid> grid(gridOf(3));
    QCOMPARE(grid->sizeHint(), QSize(3 * 200 + 2 * 12, 30));
}

void TestFlowGrid::placesRowByRow()
{
    std::unique_ptr<FlowGrid> grid(gridOf(5));
    grid->setGeometry(QRect(10, 10, 700, 500));
    QCOMPARE(placed(grid.get(), 0), QRect(10, 10, 225, 30));
    QCOMPARE(placed(grid.get(), 1), QRect(247, 10, 226, 30));
    QCOMPARE(placed(grid.get(), 2), QRect(485, 10, 225, 30));
    // The second row holds two cells and leaves the third column empty.
    QCOMPARE(placed(grid.get(), 3), QRect(10, 52, 225, 30));
    QCOMPARE(placed(grid.get(), 4), QRect(247, 52, 226, 30));
}

void TestFlowGrid::offersRowHeight()
{
    // An expanding short cell takes the tall cell's height; one that does not grow keeps its own.
    FlowGrid grid(200, 12);
    grid.addItem(new FakeItem(QSize(50, 20), 0, true));
    grid.addItem(new FakeItem(QSize(50, 90)));
    grid.addItem(new FakeItem(QSize(50, 20)));
    grid.setGeometry(QRect(0, 0, 700, 200));
    QCOMPARE(placed(&grid, 0).height(), 90);
    QCOMPARE(placed(&grid, 1).height(), 90);
    QCOMPARE(placed(&grid, 2), QRect(475, 0, 225, 20));
}

void TestFlowGrid::emptyGrid()
{
    std::unique_ptr<FlowGrid> grid(gridOf(0));
    QCOMPARE(grid->sizeHint(), QSize(0, 0));
    QCOMPARE(grid->heightForWidth(500), 0);
    grid->setGeometry(QRect(0, 0, 500, 100));
    QCOMPARE(grid->columnsAt(500), 1);
}

void TestFlowGrid::degenerateStep()
{
    // Without a positive minimum plus spacing every child shares one row.
    std::unique_ptr<FlowGrid> grid(gridOf(4, 0, 0));
    QCOMPARE(grid->columnsAt(100), 4);
    QCOMPARE(grid->columnWidthAt(100), 25.0);
}

void TestFlowGrid::cardRowLaysOutCards()
{
    CardRow row(200, 12);
    QList<Surface *> cards;
    for (int i = 0; i < 4; ++i) {
        cards.append(Surface::wrap(new QLabel(QStringLiteral("Card %1").arg(i)), 14));
        row.addCard(cards.last());
    }
    row.resize(700, row.heightForWidth(700));
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QCOMPARE(cards[0]->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(cards[1]->x(), 237);
    QCOMPARE(cards[3]->geometry().topLeft(), QPoint(0, cards[0]->height() + 12));
    QCOMPARE(row.height(), 2 * cards[0]->height() + 12);
}

QTEST_MAIN(TestFlowGrid)
#include "tst_flow_grid.moc"
