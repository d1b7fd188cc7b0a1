/*
 * Holds one content widget inside a padding and paints an antialiased rounded rectangle behind it
 * in the colour its fill function returns.
 */
#include "canvas_box.h"

#include "ds.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Zarvel {

// Passes DS::canvas itself, not its result, so this constructor's boxes also ask for the colour at
// each paint.
CanvasBox::CanvasBox(QWidget *content, int padding, qreal radius, QWidget *parent)
    : CanvasBox(content, padding, radius, DS::canvas, parent)
{
}

CanvasBox::CanvasBox(QWidget *content, int padding, qreal radius, Fill fill, QWidget *parent)
    : QWidget(parent), m_radius(radius), m_fill(fill)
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
    painter.fillPath(shape, m_fill());
}

} // namespace Zarvel
