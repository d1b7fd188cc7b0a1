/*
 * Watches a widget through an event filter and drives the shared tip panel from it. Enter notes
 * the pointer's position and starts a single-shot timer; when that fires, rested() compares the
 * pointer with the noted position and either shows the text or ends the hover. Hiding the widget
 * or destroying this object closes the panel only while m_hovering is set.
 */
#include "hover_tip.h"

#include "tip_panel.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

#include <cmath>

namespace Zarvel {

namespace {
constexpr int restMs = 350;
constexpr qreal restDistance = 36;
} // namespace

HoverTip::HoverTip(QWidget *target, const QString &text) : QObject(target), m_target(target), m_delay(this)
{
    setText(text);
    m_delay.setObjectName(QStringLiteral("restTimer"));
    m_delay.setSingleShot(true);
    m_delay.setTimerType(Qt::PreciseTimer);
    m_delay.setInterval(restMs);
    connect(&m_delay, &QTimer::timeout, this, &HoverTip::rested);
    target->installEventFilter(this);
}

HoverTip::~HoverTip()
{
    if (m_hovering)
        TipPanel::hideShared();
}

void HoverTip::setText(const QString &text)
{
    m_text = text;
    m_target->setAccessibleDescription(text);
}

bool HoverTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        m_hovering = true;
        m_start = QCursor::pos();
        m_delay.start();
        break;
    case QEvent::Leave:
        // The timer is left running, but rested() finds the flag cleared and shows nothing; a new
        // Enter restarts the full period.
        m_hovering = false;
        TipPanel::hideShared();
        break;
    case QEvent::Hide:
        // A control that goes away takes its tip with it, also one still waiting to show.
        if (m_hovering) {
            m_hovering = false;
            TipPanel::hideShared();
        }
        break;
    default:
        break;
    }
    return false;
}

void HoverTip::rested()
{
    // Straight-line distance: 30 across and 19 down is about 35.5 and shows the tip, 30 and 20 is
    // about 36.1 and does not.
    const QPointF moved = QCursor::pos() - m_start;
    if (m_hovering && std::hypot(moved.x(), moved.y()) <= restDistance)
        TipPanel::shared().show(m_text);
    else
        m_hovering = false;
}

HoverTip *tip(QWidget *widget, const QString &text)
{
    // A tip is a child of its target, so a second call finds it and only changes the text.
    // Searching direct children alone keeps a nested widget's tip from being taken for this one.
    if (auto *existing = widget->findChild<HoverTip *>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->setText(text);
        return existing;
    }
    return new HoverTip(widget, text);
}

void hint(QWidget *widget, const QString &text)
{
    widget->setAccessibleDescription(text);
}

} // namespace Zarvel
