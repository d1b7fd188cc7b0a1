/*
 * Draws one line of text that shrinks first and loses its end only when shrinking is not enough.
 * The scale and the cut are worked out from the text's width in the current font at each paint, so
 * no result is stored. The size hint reports the unscaled width, while a minimum width of zero
 * lets a layout squeeze the widget into the range where scaling starts.
 */
#include "fitting_label.h"

#include "accessible.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace Zarvel {

FittingLabel::FittingLabel(const QString &text, qreal minimumScale, QWidget *parent)
    : QWidget(parent), m_text(text), m_minimumScale(minimumScale)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Accessible::setRole(this, QAccessible::StaticText);
    setAccessibleName(text);
}

void FittingLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

qreal FittingLabel::naturalWidth() const
{
    return QFontMetricsF(font()).horizontalAdvance(m_text);
}

qreal FittingLabel::scaleFor(int width) const
{
    const qreal natural = naturalWidth();
    if (natural <= width || natural <= 0)
        return 1.0;
    // A natural width of 200 in 150 gives 0.75; in 100 the ratio 0.5 is raised to a minimum of
    // 0.6, and the text, still 120 wide, must be cut.
    return std::max(m_minimumScale, width / natural);
}

bool FittingLabel::isTruncatedAt(int width) const
{
    return naturalWidth() * m_minimumScale > width;
}

QSize FittingLabel::sizeHint() const
{
    return {int(std::ceil(naturalWidth())), int(std::ceil(QFontMetricsF(font()).height()))};
}

QSize FittingLabel::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const qreal scale = currentScale();
    // Scaling the painter keeps the glyphs' proportions exact at any fraction of the size.
    QString shown = m_text;
    // The metrics are unscaled, so the room is too: 100 wide at scale 0.6 leaves about 166 for the
    // text.
    if (isTruncated())
        shown = metrics.elidedText(m_text, Qt::ElideRight, width() / scale);
    const qreal baseline = (height() - metrics.height() * scale) / 2 + metrics.ascent() * scale;
    painter.translate(0, baseline);
    painter.scale(scale, scale);
    painter.drawText(QPointF(0, 0), shown);
}

} // namespace Zarvel
