#include "popover.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int anchorGap = 4;
} // namespace

Popover::Popover(QWidget *anchor) : QWidget(anchor, Qt::Popup), m_anchor(anchor)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void Popover::setContent(QWidget *content)
{
    delete m_content;
    m_content = content;
    layout()->addWidget(content);
}

void Popover::popUp()
{
    // Layouts that were never shown do not pass a change up to the layouts around them, which keep
    // measures taken before: drop every measure, then measure afresh.
    for (QLayout *layout : findChildren<QLayout *>())
        layout->invalidate();
    for (QWidget *widget : findChildren<QWidget *>())
        widget->updateGeometry();
    layout()->activate();
    adjustSize();
    const QPoint below = m_anchor->mapToGlobal(QPoint(0, m_anchor->height() + anchorGap));
    QRect frame(below, size());
    if (const QScreen *screen = m_anchor->screen()) {
        const QRect available = screen->availableGeometry();
        frame.moveRight(std::min(frame.right(), available.right()));
        frame.moveLeft(std::max(frame.left(), available.left()));
        // Above the anchor when there is no room under it.
        if (frame.bottom() > available.bottom())
            frame.moveBottom(m_anchor->mapToGlobal(QPoint(0, -anchorGap)).y());
    }
    move(frame.topLeft());
    // Only the click on the anchor that closed the last showing was kept from the anchor.
    setAttribute(Qt::WA_NoMouseReplay, false);
    show();
}

void Popover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Popover::mousePressEvent(QMouseEvent *event)
{
    const QRect anchor(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size());
    if (!rect().contains(event->position().toPoint()) && anchor.contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

void Popover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT closed();
}

} // namespace Zarvel
