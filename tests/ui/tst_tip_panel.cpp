/*
 * Moves the pointer and shows tips through the shared TipPanel to check where they appear, how one
 * replaces another and when they hide. The panel is a single object that outlives each test, so
 * cleanup() hides it before the next one starts. init() first makes a window active, because a tip
 * goes away once the application is inactive. Hiding on a moved pointer or lost focus happens on
 * the watcher timer's ticks, so those tests wait for it.
 */
#include "ui/tip_bubble.h"
#include "ui/tip_panel.h"
#include "ui/tip_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;

class TestTipPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsNextToThePointer();
    void secondShowReplacesTheFirst();
    void hidesWhenThePointerMovesAway();
    void hidesWhenTheApplicationIsInactive();
    void hideWithoutTipIsHarmless();

private:
    // Keeps the application active during a test. One test destroys it early; the reset in
    // cleanup() then does nothing.
    std::unique_ptr<QWidget> m_window;
};

namespace {
QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
} // namespace

void TestTipPanel::init()
{
    // The application is active while one of its windows is.
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 200);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestTipPanel::cleanup()
{
    TipPanel::shared().hide();
    m_window.reset();
}

void TestTipPanel::showsNextToThePointer()
{
    const QPoint pointer = screenArea().center();
    // Has to come before show(), which is given only the text and takes the pointer's position as
    // its anchor.
    QCursor::setPos(pointer);
    TipPanel &panel = TipPanel::shared();
    panel.show(QStringLiteral("Remove the app"));
    QVERIFY(panel.isShowing());
    QCOMPARE(panel.bubble()->text(), QStringLiteral("Remove the app"));
    // Computed with the same function as the panel uses, so this checks that the result is applied
    // to the window, not the arithmetic itself.
    const TipPlacement expected = TipPlacement::place(pointer, panel.bubble()->sizeHint(), screenArea());
    QCOMPARE(panel.panel()->geometry(), expected.frame.toRect());
    QVERIFY(panel.bubble()->arrowUp());
    QCOMPARE(panel.anchor(), pointer);
    QVERIFY(panel.watcher()->isActive());
    // It never takes the focus or the pointer's clicks.
    QVERIFY(panel.panel()->windowFlags() & Qt::WindowTransparentForInput);
    QVERIFY(panel.panel()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(m_window->isActiveWindow());
    // The opacity may reach 1.0 only some time after show() returns, so it is polled.
    QTRY_COMPARE(panel.panel()->windowOpacity(), 1.0);
}

void TestTipPanel::secondShowReplacesTheFirst()
{
    const QRect area = screenArea();
    TipPanel &panel = TipPanel::shared();
    QCursor::setPos(area.center());
    panel.show(QStringLiteral("First"));
    // Near the bottom of the screen the bubble goes above the pointer, arrow down.
    const QPoint low(area.center().x(), area.bottom() - 5);
    QCursor::setPos(low);
    panel.show(QStringLiteral("Second"));
    QCOMPARE(panel.bubble()->text(), QStringLiteral("Second"));
    QCOMPARE(panel.anchor(), low);
    QVERIFY(!panel.bubble()->arrowUp());
    // QRect::bottom() is one less than the real edge. With the pointer at y = 890 the frame's
    // lower edge lies at 888, 2 points above it.
    QCOMPARE(panel.panel()->geometry().bottom() + 1, low.y() - 2);
}

void TestTipPanel::hidesWhenThePointerMovesAway()
{
    const QPoint pointer = screenArea().center();
    QCursor::setPos(pointer);
    TipPanel &panel = TipPanel::shared();
    panel.show(QStringLiteral("Settings"));

    // 36 points away is still close enough, checked on the next ticks.
    QCursor::setPos(pointer + QPoint(36, 0));
    QSignalSpy ticks(panel.watcher(), &QTimer::timeout);
    // Two timeouts are awaited so that the distance check has run with the pointer at its new
    // place.
    QVERIFY(ticks.wait());
    QVERIFY(ticks.wait());
    QVERIFY(panel.isShowing());

    // The straight-line distance is √(30² + 21²) ≈ 36.6, just over 36, although neither axis alone
    // reaches that limit.
    QCursor::setPos(pointer + QPoint(30, 21));
    QTRY_VERIFY(!panel.isShowing());
    QVERIFY(!panel.watcher()->isActive());
}

void TestTipPanel::hidesWhenTheApplicationIsInactive()
{
    QCursor::setPos(screenArea().center());
    TipPanel &panel = TipPanel::shared();
    panel.show(QStringLiteral("Settings"));
    QVERIFY(panel.isShowing());
    // Its last window gone, the application has lost the focus.
    m_window.reset();
    QVERIFY(!QGuiApplication::focusWindow());
    QTRY_VERIFY(!panel.isShowing());
}

void TestTipPanel::hideWithoutTipIsHarmless()
{
    TipPanel &panel = TipPanel::shared();
    panel.hide();
    panel.hide();
    QVERIFY(!panel.isShowing());
    QVERIFY(!panel.watcher()->isActive());
}

QTEST_MAIN(TestTipPanel)
#include "tst_tip_panel.moc"
