/*
 * Lays its items out in equal columns or in one stack, choosing by comparing the contents width
 * with the breakpoint. heightForWidth() and setGeometry() ask the same sideBySideAt(), so
 * measuring and placing agree on the mode. Widths and positions stay fractional until edge() turns
 * them into whole numbers for the items.
 */
#include "adaptive_stack.h"

#include "layout_measure.h"

#include <QWidget>

namespace Zarvel {

AdaptiveStack::AdaptiveStack(qreal spacing, qreal breakpoint, QWidget *parent)
    : ItemListLayout(parent), m_spacing(spacing), m_breakpoint(breakpoint)
{
    setContentsMargins(0, 0, 0, 0);
}

void AdaptiveStack::setGap(qreal spacing)
{
    m_spacing = spacing;
    // The gap counts in both modes' sizes, so measurements made earlier no longer hold.
    invalidate();
}

void AdaptiveStack::setBreakpoint(qreal breakpoint)
{
    m_breakpoint = breakpoint;
    invalidate();
}

qreal AdaptiveStack::columnWidth(qreal width) const
{
    const qsizetype n = m_items.size();
    const qsizetype columns = n > 1 ? n : 1;
    // With n items there are n - 1 gaps: three items in 620 with a gap of 20 get (620 - 40) / 3,
    // about 193.3 each. For no items the clamps keep the gap count at 0 and the divisor at 1.
    return (width - m_spacing * std::max<qsizetype>(n - 1, 0)) / columns;
}

qreal AdaptiveStack::contentHeight(qreal width) const
{
    qreal height = 0;
    if (sideBySideAt(width)) {
        const int column = edge(columnWidth(width));
        for (const QLayoutItem *item : m_items)
            height = std::max<qreal>(height, heightAtWidth(item, column));
        // The tallest item decides side by side, while a stack adds up: heights 40 and 60 with a
        // gap of 12 make 60 here and 112 below.
        return height;
    }
    for (const QLayoutItem *item : m_items)
        height += heightAtWidth(item, edge(width));
    return height + m_spacing * std::max<qsizetype>(m_items.size() - 1, 0);
}

int AdaptiveStack::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // The breakpoint applies to the contents, so the margins come off before measuring and the
    // vertical ones go back on afterwards.
    const int inner = width - margins.left() - margins.right();
    return edge(contentHeight(inner)) + margins.top() + margins.bottom();
}

QSize AdaptiveStack::sizeHint() const
{
    // With no width offered the stack measures itself side by side at the breakpoint.
    const QMargins margins = contentsMargins();
    const int width = edge(m_breakpoint) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize AdaptiveStack::minimumSize() const
{
    const QMargins margins = contentsMargins();
    // Only the margins are demanded, so the items don't stop a parent from narrowing the stack
    // past the breakpoint.
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void AdaptiveStack::setGeometry(const QRect &rect)
{
    // Must come first: contentsRect() is derived from the rectangle stored here.
    QLayout::setGeometry(rect);
    const QRect area = contentsRect();
    if (!sideBySideAt(area.width())) {
        qreal y = area.top();
        for (QLayoutItem *item : std::as_const(m_items)) {
            const int height = heightAtWidth(item, area.width());
            item->setGeometry(QRect(area.left(), edge(y), area.width(), height));
            y += height + m_spacing;
        }
        return;
    }
    const qreal column = columnWidth(area.width());
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const qreal left = area.left() + i * (column + m_spacing);
        // Width is the difference of two converted edges, not a converted width, so fractions
        // don't add up across the row. In 100 with a gap of 10, three columns of about 26.67 start
        // at 0, 36.67 and 73.33, and the last still ends at 100.
        const int width = edge(left + column) - edge(left);
        QLayoutItem *item = m_items[i];
        item->setGeometry(QRect(edge(left), area.top(), width, heightAtWidth(item, width)));
    }
}

} // namespace Zarvel
