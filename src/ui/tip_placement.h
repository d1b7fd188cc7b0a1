#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace Zarvel {

// Where the tooltip bubble goes, in screen coordinates (y grows downwards): centred under the
// pointer with its arrow up, or above the pointer with the arrow down when the screen's
// visible area has no room below; kept 4 points inside the visible area left and right.
struct TipPlacement
{
    QRectF frame;
    bool arrowUp = true;

    static TipPlacement place(QPointF pointer, QSizeF size, QRectF visibleFrame);
};

} // namespace Zarvel
