/*
 * Lays children out in rows at their size hints. The wrapping rule exists twice, in sizeWithin(),
 * which only measures, and in setGeometry(), which places; the two must break rows at the same
 * child, or the height promised by heightForWidth() would not match the rows drawn.
 */
#include "flow_layout.h"

#include "layout_measure.h"

#include <QWidget>

#include <cmath>

namespace Zarvel {

namespace {
// The width limit when none is offered.
constexpr qreal openLimit = 500;
} // namespace

FlowLayout::FlowLayout(qreal spacing, QWidget *parent) : ItemListLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

QSizeF FlowLayout::sizeWithin(qreal limit) const
{
    qreal x = 0, y = 0, rowHeight = 0, widest = 0;
    for (const QLayoutItem *item : m_items) {
        // Empty items, such as hidden widgets, take neither room nor a gap.
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // With a limit of 100 and a gap of 6, children 40 and 50 wide end at 96 and fit; x is then
        // 102, so a third starts a new row.
        if (x > 0 && x + size.width() > limit) {
            y += rowHeight + m_spacing;
            x = 0;
            rowHeight = 0;
        }
        // The running x includes the gap after the child.
        x += size.width() + m_spacing;
        rowHeight = std::max<qreal>(rowHeight, size.height());
        widest = std::max(widest, x);
    }
    // The widest row still counts its last gap, so a single child 40 wide with a gap of 6 asks for
    // 46, or for the limit if that is less.
    return {std::min(widest, limit), y + rowHeight};
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const QSizeF size = sizeWithin(width - margins.left() - margins.right());
    return int(std::ceil(size.height())) + margins.top() + margins.bottom();
}

QSize FlowLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF size = sizeWithin(openLimit);
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))).grownBy(margins);
}

QSize FlowLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRectF area = contentsRect();
    qreal x = area.left(), y = area.top(), rowHeight = 0;
    const qreal right = area.left() + area.width();
    for (QLayoutItem *item : std::as_const(m_items)) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        if (x + size.width() > right && x > area.left()) {
            x = area.left();
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        item->setGeometry(QRect(QPoint(edge(x), edge(y)), size));
        x += size.width() + m_spacing;
        rowHeight = std::max<qreal>(rowHeight, size.height());
    }
}

} // namespace Zarvel
