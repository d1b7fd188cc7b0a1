#include "ui/flow_chips.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;

class TestFlowChips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chipsInOrderReportTheirText();
    void emptyListShowsNothing();
    void wrapsIntoRows();
};

namespace {
QList<QToolButton *> chips(const FlowChips &flow)
{
    return flow.findChildren<QToolButton *>(QStringLiteral("chipButton"));
}
} // namespace

void TestFlowChips::chipsInOrderReportTheirText()
{
    const QStringList items{QStringLiteral("habit tracker"), QStringLiteral("study & work"),
                            QStringLiteral("odak")};
    FlowChips flow(items);
    flow.resize(600, 100);
    flow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&flow));
    const QList<QToolButton *> buttons = chips(flow);
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons[0]->x() < buttons[1]->x() && buttons[1]->x() < buttons[2]->x());
    QCOMPARE(buttons[0]->property("symbol").toString(), QStringLiteral("plus"));
    // An ampersand in the data is shown, not taken as a shortcut mark.
    QCOMPARE(buttons[1]->text(), QStringLiteral("study && work"));

    QSignalSpy tapped(&flow, &FlowChips::tapped);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    QCOMPARE(tapped.size(), 1);
    QCOMPARE(tapped.first().first().toString(), items[1]);
    QCOMPARE(flow.items(), items);
}

void TestFlowChips::emptyListShowsNothing()
{
    FlowChips flow({QStringLiteral("one")});
    flow.setItems({});
    QVERIFY(chips(flow).isEmpty());
    QCOMPARE(flow.sizeHint(), QSize(0, 0));
}

void TestFlowChips::wrapsIntoRows()
{
    QStringList items;
    for (int i = 0; i < 12; ++i)
        items.append(QStringLiteral("keyword %1").arg(i));
    FlowChips flow(items);
    flow.resize(240, flow.heightForWidth(240));
    flow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&flow));
    const QList<QToolButton *> buttons = chips(flow);
    QVERIFY(buttons.last()->y() > buttons.first()->y());
    for (QToolButton *button : buttons)
        QVERIFY(button->geometry().right() < 240);
    // Rows are 6 apart.
    const auto second = std::find_if(buttons.cbegin(), buttons.cend(), [&](auto *b) { return b->y() > 0; });
    QCOMPARE((*second)->y(), buttons.first()->height() + 6);
}

QTEST_MAIN(TestFlowChips)
#include "tst_flow_chips.moc"
