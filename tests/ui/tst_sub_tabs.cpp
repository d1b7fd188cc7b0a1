/*
 * Drives a SubTabs row by mouse, from code and through the accessibility interface, and checks its
 * selection, signal and size. The constructor takes the items and a function that makes their
 * labels; the selection and the signal carry the item itself, not its label. A click or an
 * accessible press that changes the choice emits selectionChanged, while setSelection() changes it
 * silently. The tests index the buttons from segments() like the items, so both must keep the same
 * order.
 */
#include "ui/sub_tabs.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;

class TestSubTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsStoredChoiceAndWritesClicks();
    void unknownSelectionSelectsNothing();
    void keepsItsNaturalWidth();
    void isATabListToAssistiveTechnology();
};

namespace {
const QStringList items{QStringLiteral("Liste"), QStringLiteral("Fırsatlar"), QStringLiteral("Keşfet"),
                        QStringLiteral("Kategori sırası"), QStringLiteral("Ülkeler")};

QString upper(const QString &item)
{
    // QString::toUpper() ignores the system locale, so both "i" and "ı" become a plain "I". That
    // is why "Kategori sırası" is expected as "KATEGORI SIRASI" on a Turkish system too.
    return item.toUpper();
}

QList<QToolButton *> segments(const SubTabs &tabs)
{
    return tabs.findChildren<QToolButton *>(QStringLiteral("segmentButton"));
}
} // namespace

void TestSubTabs::showsStoredChoiceAndWritesClicks()
{
    SubTabs tabs(items, upper);
    tabs.setSelection(items[2]);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    const QList<QToolButton *> buttons = segments(tabs);
    QCOMPARE(buttons.size(), 5);
    QCOMPARE(buttons[3]->text(), QStringLiteral("KATEGORI SIRASI"));
    QVERIFY(buttons[2]->isChecked());
    QCOMPARE(tabs.selection(), items[2]);

    QSignalSpy changed(&tabs, &SubTabs::selectionChanged);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    // The signal delivers "Liste", not the label "LISTE" shown on the button.
    QCOMPARE(changed.first().first().toString(), items[0]);
    QCOMPARE(tabs.selection(), items[0]);
    QVERIFY(buttons[0]->isChecked() && !buttons[2]->isChecked());

    // Clicking the chosen segment again, or choosing from code, reports nothing.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    tabs.setSelection(items[4]);
    // Still the one signal from the first click, after a repeated click and a choice made from
    // code.
    QCOMPARE(changed.size(), 1);
    QVERIFY(buttons[4]->isChecked());
}

void TestSubTabs::unknownSelectionSelectsNothing()
{
    SubTabs tabs(items, upper);
    tabs.setSelection(items[1]);
    // Differs from items[1] only by a plain "i" in place of "ı". The match is exact, and a miss
    // clears the earlier choice instead of keeping it.
    tabs.setSelection(QStringLiteral("Firsatlar"));
    QCOMPARE(tabs.selection(), QString());
    for (QToolButton *button : segments(tabs))
        QVERIFY(!button->isChecked());
}

void TestSubTabs::keepsItsNaturalWidth()
{
    // The long suffix makes the five labels need far more than the 200 points requested below.
    SubTabs tabs(items, [](const QString &item) -> QString {
        return item + QStringLiteral(" with a very long label");
    });
    auto *control = tabs.findChild<QWidget *>(QStringLiteral("segmentedControl"));
    const QSize natural = control->sizeHint();
    tabs.resize(200, tabs.sizeHint().height());
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QCOMPARE(control->size(), natural);
    // The widget has to grow past the requested 200 to hold the control and 24 points on each
    // side, rather than squeeze the segments.
    QVERIFY(tabs.width() >= natural.width() + 48);
    // 24 points at the sides, 8 above.
    QCOMPARE(control->pos(), QPoint(24, 8));
}

// Assistive technology sees a tab list of page tabs; its press action switches as a click does.
void TestSubTabs::isATabListToAssistiveTechnology()
{
    SubTabs tabs(items, upper);
    tabs.setSelection(items[0]);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    const QList<QToolButton *> buttons = segments(tabs);
    // The tab list role belongs to the widget that directly holds the buttons, so that one is
    // queried and not the SubTabs.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(buttons[0]->parentWidget());
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(buttons[3]);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("KATEGORI SIRASI"));
    QVERIFY(QAccessible::queryAccessibleInterface(buttons[0])->state().selected);
    QVERIFY(!tab->state().selected);

    QSignalSpy changed(&tabs, &SubTabs::selectionChanged);
    QAccessibleActionInterface *action = tab->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), items[3]);
    QVERIFY(tab->state().selected);
}

QTEST_MAIN(TestSubTabs)
#include "tst_sub_tabs.moc"
