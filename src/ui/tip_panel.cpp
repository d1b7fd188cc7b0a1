/*
 * Keeps one tooltip window for the process, made on first use and deleted by a post routine.
 * show() measures the bubble, has TipPlacement choose its position and arrow, fades the window in
 * and records the pointer as the anchor. From then on a timer calls watch(), which hides the tip
 * once the pointer strays from the anchor or the application stops being active.
 */
#include "tip_panel.h"

#include "tip_bubble.h"
#include "tip_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace Zarvel {

namespace {
constexpr qreal leaveDistance = 36;
constexpr int watchIntervalMs = 100;
constexpr int fadeMs = 120;

// Returns a reference to the pointer, so that callers can set and clear it as well as read it.
TipPanel *&instance()
{
    static TipPanel *panel = nullptr;
    return panel;
}

// Widgets must go before the application object; post routines run first in its destructor.
void destroyInstance()
{
    delete instance();
    // Cleared so that a later hideShared() finds no panel instead of a deleted one.
    instance() = nullptr;
}
} // namespace

TipPanel &TipPanel::shared()
{
    if (!instance()) {
        instance() = new TipPanel;
        qAddPostRoutine(destroyInstance);
    }
    return *instance();
}

TipPanel::TipPanel()
    : m_panel(new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)),
      m_bubble(new TipBubble(m_panel)), m_fade(new QPropertyAnimation(m_panel, "windowOpacity", this))
{
    // Shown without activating the application, never taking the pointer's clicks.
    m_panel->setObjectName(QStringLiteral("tipPanel"));
    m_panel->setAttribute(Qt::WA_TranslucentBackground);
    m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
    m_panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bubble);
    m_fade->setDuration(fadeMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_watcher.setInterval(watchIntervalMs);
    connect(&m_watcher, &QTimer::timeout, this, &TipPanel::watch);
}

void TipPanel::hideShared()
{
    if (instance())
        instance()->hide();
}

TipPanel::~TipPanel()
{
    // The window has no parent, so nothing else deletes it; the bubble goes with it as its child.
    delete m_panel;
}

bool TipPanel::isShowing() const
{
    return m_panel->isVisible();
}

void TipPanel::show(const QString &text)
{
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    // The pointer's position may belong to no screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;

    m_bubble->setText(text);
    m_bubble->setArrowUp(true);
    // The size is the same for either arrow direction, so it can be measured before the placement
    // picks one.
    const QSize size = m_bubble->sizeHint();
    const TipPlacement placement = TipPlacement::place(pointer, size, screen->availableGeometry());
    m_bubble->setArrowUp(placement.arrowUp);

    // lround() also rounds negative coordinates to the nearest point: -10.6 becomes -11, where a
    // plain cast would give -10.
    m_panel->setGeometry(
        QRect(QPoint(int(std::lround(placement.frame.x())), int(std::lround(placement.frame.y()))), size));
    m_fade->stop();
    // Set before show(), or the window could appear at its previous opacity before the fade
    // begins.
    m_panel->setWindowOpacity(0.0);
    m_panel->show();
    m_panel->raise();
    m_fade->start();

    m_anchor = pointer;
    m_watcher.start();
}

void TipPanel::hide()
{
    m_watcher.stop();
    // This may leave the opacity part way; the next show() resets it.
    m_fade->stop();
    m_panel->hide();
}

void TipPanel::watch()
{
    // Not every window system reports the application's state; all of them report that none
    // of its windows has the focus any more.
    const bool active =
        QGuiApplication::applicationState() == Qt::ApplicationActive && QGuiApplication::focusWindow();
    // Straight-line distance: 30 across and 20 down is about 36.06 and hides the tip, while
    // exactly 36 keeps it.
    const QPointF offset = QCursor::pos() - m_anchor;
    if (!active || std::hypot(offset.x(), offset.y()) > leaveDistance)
        hide();
}

} // namespace Zarvel
