/*
 * Fills its whole rectangle with one colour and leaves the shape to the size policy: the fixed
 * direction keeps the one pixel of sizeHint(), the other stretches with the layout.
 */
#include "divider.h"

#include "ds.h"

#include <QPainter>

namespace Zarvel {

namespace {
constexpr int thickness = 1;
} // namespace

Divider::Divider(Qt::Orientation orientation, QWidget *parent) : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize Divider::sizeHint() const
{
    return {thickness, thickness};
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), DS::hairline());
}

} // namespace Zarvel
