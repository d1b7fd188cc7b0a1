#pragma once

#include <QLayoutItem>
#include <QWidget>

#include <cmath>

namespace Zarvel {

// The height a layout item wants when offered a width and no height constraint.
inline int heightAtWidth(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

// Whether an item takes a taller cell's whole height: only an expanding one does, the others
// keep the height they need.
inline bool growsVertically(const QLayoutItem *item)
{
    if (const QWidget *widget = item->widget())
        return widget->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    return item->expandingDirections() & Qt::Vertical;
}

// Edges of cells placed at fractional positions: rounding both edges keeps neighbours'
// gaps and the last cell's right edge exact.
inline int edge(qreal position)
{
    return int(std::lround(position));
}

} // namespace Zarvel
