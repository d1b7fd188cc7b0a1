#include "canvas_box.h"

#include "ds.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Zarvel {

CanvasBox::CanvasBox(QWidget *content, int padding, qreal radius, QWidget *parent)
    : QWidget(parent), m_radius(radius)
{
    auto *body = new QVBoxLayout(this);
    body->setContentsMargins(padding, padding, padding, padding);
    body->addWidget(content);
}

void CanvasBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    // Read when drawn, so the box follows a change of palette.
    painter.fillPath(shape, DS::canvas());
}

} // namespace Zarvel
