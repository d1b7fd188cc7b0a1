/*
 * Paints a row of circles from two stored numbers. setDots() caps the filled count, updates the
 * spoken text and asks for both a new layout and a repaint.
 */
#include "dot_gauge.h"

#include "ui/ds.h"

#include <QPainter>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int dotSize = 8;
constexpr int dotGap = 3;
constexpr qreal emptyOpacity = 0.12;
} // namespace

DotGauge::DotGauge(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dotGauge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DotGauge::setDots(int dots, int filled)
{
    m_dots = dots;
    m_filled = std::min(filled, dots);
    // What the circles say, for a screen reader.
    setAccessibleName(QStringLiteral("%1/%2").arg(m_filled).arg(m_dots));
    // The width depends on the number of dots and the size policy is fixed, so the layout must ask
    // for the hint again.
    updateGeometry();
    update();
}

QSize DotGauge::sizeHint() const
{
    // Five dots need 5 * 8 + 4 * 3 = 52 pixels; without the check, zero dots would give -3.
    return {m_dots > 0 ? m_dots * dotSize + (m_dots - 1) * dotGap : 0, dotSize};
}

void DotGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor empty = DS::primary();
    empty.setAlphaF(emptyOpacity);
    const int top = (height() - dotSize) / 2;
    for (int i = 0; i < m_dots; ++i) {
        painter.setBrush(i < m_filled ? palette().color(QPalette::Highlight) : empty);
        painter.drawEllipse(QRect(i * (dotSize + dotGap), top, dotSize, dotSize));
    }
}

} // namespace Zarvel
