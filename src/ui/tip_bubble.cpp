/*
 * Measures and paints a tooltip bubble. sizeHint() works outwards from the wrapped text, adding
 * the padding, the arrow's height and the margins, and paintEvent() takes the same amounts off
 * again to find the room for the text. Both break lines through layOut() with the same font, so a
 * bubble given its hinted size paints the lines it measured.
 */
#include "tip_bubble.h"

#include "ds.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace Zarvel {

namespace {
constexpr qreal textSizePx = 11.5;
constexpr qreal maximumTextWidth = 240;
constexpr qreal horizontalPadding = 8;
constexpr qreal verticalPadding = 5;
constexpr qreal cornerRadius = 6;
constexpr qreal arrowWidth = 10;
constexpr qreal arrowHeight = 5;
constexpr int margin = 8;
constexpr float fillWhite = 0.13f;

QTextOption wrapping()
{
    QTextOption option(Qt::AlignHCenter);
    // A word longer than the line is broken rather than widening the bubble.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines no wider than the maximum; returns the widest line's width.
qreal layOut(QTextLayout &layout, qreal width)
{
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal y = 0, widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line breaks, so it must be set before the height and the
        // natural width are read.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        // The natural width is that of the text, not of the line: a tip of 80 points yields 80
        // rather than 240, and the bubble stays narrow.
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}
} // namespace

TipBubble::TipBubble(QWidget *parent)
    : QWidget(parent), m_fill(QColor::fromRgbF(fillWhite, fillWhite, fillWhite))
{
    setObjectName(QStringLiteral("tipBubble"));
    setFont(DS::font(textSizePx, QFont::Medium));
    setAttribute(Qt::WA_TranslucentBackground);
    // Leaves room for the shadow, whose blur of 6 and downward offset of 2 add up to 8.
    setContentsMargins(margin, margin, margin, margin);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.25f));
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
}

void TipBubble::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void TipBubble::setArrowUp(bool up)
{
    m_arrowUp = up;
    // No updateGeometry() is needed, since the hint counts the arrow's height whichever way it
    // points.
    update();
}

QSizeF TipBubble::textSize() const
{
    QTextLayout layout(m_text, font());
    const qreal width = layOut(layout, maximumTextWidth);
    // Rounded up so that a line which just fitted does not break again when painted at this width.
    return {std::ceil(width), std::ceil(layout.boundingRect().height())};
}

QSize TipBubble::sizeHint() const
{
    const QSizeF text = textSize();
    // A text 100.3 wide counts as 101, which gives 117 with the padding and 133 with the margins.
    // Painting goes back from 133 to 117 to 101.
    const qreal width = text.width() + 2 * horizontalPadding;
    const qreal height = text.height() + 2 * verticalPadding + arrowHeight;
    return QSize(int(std::ceil(width)), int(std::ceil(height))).grownBy(contentsMargins());
}

QRectF TipBubble::bodyRect() const
{
    // The arrow's 5 points come off the edge it stands on. With a top margin of 8 the body starts
    // at 13 when the arrow is up, and at 8 when it is down.
    QRectF area = contentsRect();
    return m_arrowUp ? area.adjusted(0, arrowHeight, 0, 0) : area.adjusted(0, 0, 0, -arrowHeight);
}

void TipBubble::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();

    // The arrow is centred on the bubble, a triangle 10 wide and 5 high.
    const qreal middle = body.center().x();
    QPainterPath arrow;
    if (m_arrowUp) {
        arrow.moveTo(middle, body.top() - arrowHeight);
        arrow.lineTo(middle + arrowWidth / 2, body.top());
        arrow.lineTo(middle - arrowWidth / 2, body.top());
    } else {
        arrow.moveTo(middle, body.bottom() + arrowHeight);
        arrow.lineTo(middle - arrowWidth / 2, body.bottom());
        arrow.lineTo(middle + arrowWidth / 2, body.bottom());
    }
    arrow.closeSubpath();
    painter.fillPath(arrow, m_fill);

    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    painter.fillPath(shape, m_fill);
    QPainterPath border;
    // Inset by half the pen's width, so the whole line falls on the fill. The radius shrinks by
    // the same half to keep the corners parallel.
    border.addRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5, cornerRadius - 0.5);
    painter.strokePath(border, QPen(QColor::fromRgbF(1, 1, 1, 0.08f), 1));

    QTextLayout layout(m_text, font());
    const qreal width = body.width() - 2 * horizontalPadding;
    // Laid out at the body's width rather than at the maximum, because centring is relative to the
    // line width.
    layOut(layout, width);
    painter.setPen(Qt::white);
    layout.draw(&painter, body.topLeft() + QPointF(horizontalPadding, verticalPadding));
}

} // namespace Zarvel
