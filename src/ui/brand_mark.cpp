/*
 * Draws the logo from fixed coordinates on a design square, scaled to the side asked for. draw()
 * does all the painting and serves both the widget, which paints at its fixed size, and icon(),
 * which renders a separate pixmap for each listed size. Nothing is cached between calls.
 */
#include "brand_mark.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

namespace Zarvel {

namespace {
// The shapes are laid out on a design square from 100 to 924 on both axes, y downwards.
constexpr qreal designOrigin = 100;
// The far edge less the origin: 924 - 100.
constexpr qreal designSide = 824;
// The corner radius as a share of the side, so a side of 200 gets 45.
constexpr qreal cornerShare = 0.225;

QPolygonF shape(std::initializer_list<QPointF> points, qreal scale)
{
    QPolygonF polygon;
    // Moves the design origin to 0 before scaling. At a side of 412 the scale is 0.5, so the point
    // (480, 264) lands on (190, 82).
    for (const QPointF &point : points)
        polygon << (point - QPointF(designOrigin, designOrigin)) * scale;
    return polygon;
}
} // namespace

BrandMark::BrandMark(int size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setObjectName(QStringLiteral("brandMark"));
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("Zarvel"));
}

void BrandMark::draw(QPainter &painter, qreal side)
{
    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient back(0, 0, 0, side);
    back.setColorAt(0, QColor::fromRgbF(0.1f, 0.27f, 0.21f));
    back.setColorAt(1, QColor::fromRgbF(0.055f, 0.165f, 0.137f));
    painter.setBrush(back);
    painter.drawRoundedRect(QRectF(0, 0, side, side), cornerShare * side, cornerShare * side);

    const qreal scale = side / designSide;
    // The order gives the depth: the duller peak first, the lime one over its left part, the cap
    // last. The cap shares the lime peak's tip at (480, 264).
    painter.setBrush(QColor::fromRgbF(0.37f, 0.55f, 0.42f));
    painter.drawPolygon(shape({{560, 774}, {700, 504}, {840, 774}}, scale), Qt::WindingFill);
    painter.setBrush(QColor::fromRgbF(0.776f, 0.957f, 0.196f));
    painter.drawPolygon(shape({{200, 774}, {480, 264}, {760, 774}}, scale), Qt::WindingFill);
    painter.setBrush(Qt::white);
    painter.drawPolygon(
        shape({{400, 410}, {480, 264}, {560, 410}, {520, 384}, {480, 424}, {440, 384}}, scale),
        Qt::WindingFill);
    painter.restore();
}

QList<int> BrandMark::iconSizes()
{
    return {16, 24, 32, 48, 64, 128, 256, 512};
}

QIcon BrandMark::icon()
{
    QIcon icon;
    for (const int side : iconSizes()) {
        QPixmap pixmap(side, side);
        // A new pixmap starts with undefined contents, and the mark doesn't cover the area outside
        // its rounded corners.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        draw(painter, side);
        // Ends painting before the pixmap is handed over, as it should not be copied while a
        // painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void BrandMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, m_size);
}

} // namespace Zarvel
