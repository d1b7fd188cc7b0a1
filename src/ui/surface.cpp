#include "surface.h"

#include "ds.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr qreal cornerRadius = 10;
constexpr qreal borderWidth = 1;
} // namespace

Surface::Surface(int padding, QWidget *parent)
    : QWidget(parent), m_padding(padding), m_body(new QVBoxLayout(this))
{
    m_body->setContentsMargins(padding, padding, padding, padding);
    m_body->setSpacing(0);
    // As wide as offered; as tall as the content wherever the layout lets a child keep its height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

Surface *Surface::wrap(QWidget *content, int padding, QWidget *parent)
{
    auto *surface = new Surface(padding, parent);
    surface->body()->addWidget(content);
    return surface;
}

void Surface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath fill;
    fill.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.fillPath(fill, DS::surface());

    // The stroke sits inside the fill: inset by half its width.
    const qreal inset = borderWidth / 2;
    QPainterPath border;
    border.addRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), cornerRadius - inset,
                          cornerRadius - inset);
    painter.strokePath(border, QPen(DS::hairline(), borderWidth));
}

} // namespace Zarvel
