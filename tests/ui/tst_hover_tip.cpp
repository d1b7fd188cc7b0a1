#include "ui/hover_tip.h"
#include "ui/tip_bubble.h"
#include "ui/tip_panel.h"

#include <QCursor>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;

class TestHoverTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsAfterRestingAndHidesOnLeave();
    void leavingEarlyShowsNothing();
    void movingFarDuringTheRestShowsNothing();
    void disappearingControlHidesTheTip();
    void hintOnlySetsTheAccessibleText();

private:
    // The pointer moves into the control, 50 points from its corner, or out of the window.
    void enter();
    void leave();
    // Ends the rest that is running now, as if the pointer had waited it out.
    void rest();
    std::unique_ptr<QWidget> m_window;
    QPushButton *m_button = nullptr;
    HoverTip *m_tip = nullptr;
};

void TestHoverTip::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_button = new QPushButton(QStringLiteral("Remove"), m_window.get());
    m_button->setGeometry(20, 20, 300, 200);
    m_tip = tip(m_button, QStringLiteral("Remove the app"));
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    leave();
}

void TestHoverTip::cleanup()
{
    TipPanel::shared().hide();
    m_window.reset();
}

void TestHoverTip::enter()
{
    QCursor::setPos(m_button->mapToGlobal(QPoint(50, 50)));
    QTRY_VERIFY(m_tip->isHovering());
}

void TestHoverTip::leave()
{
    QCursor::setPos(m_window->mapToGlobal(QPoint(-100, -100)));
    QTRY_VERIFY(!m_tip->isHovering());
    QCoreApplication::processEvents();
}

void TestHoverTip::rest()
{
    auto *timer = m_tip->findChild<QTimer *>(QStringLiteral("restTimer"));
    QVERIFY(timer && timer->isActive());
    const std::chrono::milliseconds interval = timer->intervalAsDuration();
    timer->start(0);
    QTRY_VERIFY(!timer->isActive());
    timer->setInterval(interval);
}

void TestHoverTip::showsAfterRestingAndHidesOnLeave()
{
    enter();
    QVERIFY(m_tip->isHovering());
    // Not before the pointer has rested 0.35 s.
    QVERIFY(m_tip->isWaiting());
    QCOMPARE(m_tip->restTime(), std::chrono::milliseconds(350));
    QVERIFY(!TipPanel::shared().isShowing());
    rest();
    QVERIFY(TipPanel::shared().isShowing());
    QCOMPARE(TipPanel::shared().bubble()->text(), QStringLiteral("Remove the app"));
    QCOMPARE(m_button->accessibleDescription(), QStringLiteral("Remove the app"));

    leave();
    QVERIFY(!TipPanel::shared().isShowing());
    QVERIFY(!m_tip->isHovering());
}

void TestHoverTip::leavingEarlyShowsNothing()
{
    enter();
    leave();
    QVERIFY(!m_tip->isHovering());
    rest();
    QVERIFY(!TipPanel::shared().isShowing());
}

void TestHoverTip::movingFarDuringTheRestShowsNothing()
{
    enter();
    // Still inside the control, but more than 36 points from where the pointer entered.
    QCursor::setPos(m_button->mapToGlobal(QPoint(50 + 30, 50 + 21)));
    rest();
    QVERIFY(!TipPanel::shared().isShowing());
    QVERIFY(!m_tip->isHovering());

    // Back where it entered, nothing happens until the pointer enters again.
    QCursor::setPos(m_button->mapToGlobal(QPoint(50, 50)));
    QCoreApplication::processEvents();
    QVERIFY(!m_tip->isWaiting());
    leave();
    enter();
    rest();
    QVERIFY(TipPanel::shared().isShowing());
}

void TestHoverTip::disappearingControlHidesTheTip()
{
    enter();
    rest();
    QVERIFY(TipPanel::shared().isShowing());
    m_button->hide();
    QVERIFY(!TipPanel::shared().isShowing());

    // A control that goes away while the pointer rests shows no tip afterwards.
    leave();
    m_button->show();
    enter();
    m_button->hide();
    rest();
    QVERIFY(!TipPanel::shared().isShowing());
}

void TestHoverTip::hintOnlySetsTheAccessibleText()
{
    QPushButton button;
    hint(&button, QStringLiteral("Open the store page"));
    QCOMPARE(button.accessibleDescription(), QStringLiteral("Open the store page"));
    QVERIFY(!button.findChild<HoverTip *>());
    // Attaching a tip twice keeps one, with the newer text.
    HoverTip *first = tip(&button, QStringLiteral("One"));
    QCOMPARE(tip(&button, QStringLiteral("Two")), first);
    QCOMPARE(first->text(), QStringLiteral("Two"));
    QCOMPARE(button.accessibleDescription(), QStringLiteral("Two"));
}

QTEST_MAIN(TestHoverTip)
#include "tst_hover_tip.moc"
