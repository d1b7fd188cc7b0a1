/*
 * Draws a three-quarter arc and turns it with a timer that runs between showEvent() and
 * hideEvent(). Each tick moves m_angle on and requests a repaint, and paintEvent() turns that
 * angle into the arc's start.
 */
#include "spinner.h"

#include <QPainter>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int frameMs = 40;
constexpr int stepDegrees = 30;
constexpr int arcDegrees = 270;
constexpr qreal lineWidthShare = 0.14;
} // namespace

Spinner::Spinner(int size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // 330 + 30 wraps to 0, so a full turn is 12 ticks of 40 ms, or 480 ms.
        m_angle = (m_angle + stepDegrees) % 360;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal line = std::max<qreal>(1.5, m_size * lineWidthShare);
    // Inset by half the line so the stroke stays within m_size: at 16 the line is 2.24 and the
    // square 13.76.
    const QRectF square((width() - m_size) / 2.0 + line / 2, (height() - m_size) / 2.0 + line / 2,
                        m_size - line, m_size - line);
    QPen pen(palette().color(QPalette::WindowText), line);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts angles anticlockwise in sixteenths of a degree.
    painter.drawArc(square, -m_angle * 16, arcDegrees * 16);
}

void Spinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void Spinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

} // namespace Zarvel
