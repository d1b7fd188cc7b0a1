#include "tip_placement.h"

#include <algorithm>

namespace Zarvel {

namespace {
// The pointer's own picture: 14 points wide, reaching 18 points below its tip.
constexpr qreal pointerHalfWidth = 7;
constexpr qreal pointerHeight = 18;
constexpr qreal gap = 2;
constexpr qreal screenInset = 4;
} // namespace

TipPlacement TipPlacement::place(QPointF pointer, QSizeF size, QRectF visibleFrame)
{
    const QRectF box(pointer.x() - pointerHalfWidth, pointer.y(), 2 * pointerHalfWidth, pointerHeight);
    const qreal below = box.bottom() + gap;
    const bool fits = below + size.height() <= visibleFrame.bottom();
    const qreal y = fits ? below : box.top() - gap - size.height();

    qreal x = box.center().x() - size.width() / 2;
    x = std::max(x, visibleFrame.left() + screenInset);
    // Applied last, so on a screen narrower than the bubble the right edge wins.
    x = std::min(x, visibleFrame.right() - size.width() - screenInset);
    return {QRectF(QPointF(x, y), size), fits};
}

} // namespace Zarvel
