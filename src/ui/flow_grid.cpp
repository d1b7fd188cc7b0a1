/*
 * Arranges children in equal columns whose number follows from the width. Measuring and placing
 * share one chain: the width gives the column count and column width, that width gives each
 * child's height, and the tallest child of a row gives the row's height. heightForWidth() adds
 * these up and setGeometry() places by them, so a change to the chain must serve both.
 */
#include "flow_grid.h"

#include "layout_measure.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Zarvel {

FlowGrid::FlowGrid(qreal minimum, qreal spacing, QWidget *parent)
    : ItemListLayout(parent), m_minimum(minimum), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

void FlowGrid::setMinimum(qreal minimum)
{
    m_minimum = minimum;
    invalidate();
}

void FlowGrid::setGap(qreal spacing)
{
    m_spacing = spacing;
    invalidate();
}

int FlowGrid::columnsAt(qreal width) const
{
    const int n = int(m_items.size());
    // n columns need n minimum widths and n - 1 gaps, so one extra gap on the width makes the
    // division exact: minimum 100, gap 10 and width 320 give 330 / 110 = 3 columns, and 319 gives
    // 2.
    const qreal step = m_minimum + m_spacing;
    // Without a positive step every child fits in one row.
    const qreal fitting = step > 0 ? std::trunc((width + m_spacing) / step) : qreal(n);
    // The floor of 1 covers an empty layout and a width below the minimum, and keeps the division
    // in columnWidthAt() away from zero.
    return std::max(1, int(std::min<qreal>(fitting, n)));
}

qreal FlowGrid::columnWidthAt(qreal width) const
{
    const int columns = columnsAt(width);
    return (width - m_spacing * (columns - 1)) / columns;
}

QList<int> FlowGrid::childHeights(int columnWidth) const
{
    QList<int> heights;
    heights.reserve(m_items.size());
    for (const QLayoutItem *item : m_items)
        heights.append(heightAtWidth(item, columnWidth));
    return heights;
}

QList<int> FlowGrid::rowHeights(const QList<int> &childHeights, int columns) const
{
    // Runs of `columns` children make the rows; ties keep the first largest height.
    QList<int> rows;
    for (qsizetype start = 0; start < childHeights.size(); start += columns) {
        const auto end = childHeights.cbegin() + std::min<qsizetype>(start + columns, childHeights.size());
        rows.append(*std::max_element(childHeights.cbegin() + start, end));
    }
    return rows;
}

qreal FlowGrid::contentHeight(qreal width) const
{
    if (m_items.isEmpty())
        return 0;
    const QList<int> heights = rowHeights(childHeights(edge(columnWidthAt(width))), columnsAt(width));
    // One gap fewer than rows; the early return for no children keeps this from going negative.
    qreal height = m_spacing * (heights.size() - 1);
    for (int row : heights)
        height += row;
    return height;
}

int FlowGrid::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    return edge(contentHeight(inner)) + margins.top() + margins.bottom();
}

QSize FlowGrid::sizeHint() const
{
    // With no width offered: every child side by side at the minimum width.
    const qsizetype n = m_items.size();
    const qreal natural = m_minimum * n + m_spacing * std::max<qsizetype>(n - 1, 0);
    const QMargins margins = contentsMargins();
    const int width = edge(natural) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize FlowGrid::minimumSize() const
{
    // Only the margins count, so a parent may make the grid narrower than one minimum column; it
    // then falls back to a single column of the width left.
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void FlowGrid::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (m_items.isEmpty())
        return;
    const QRect area = contentsRect();
    const int columns = columnsAt(area.width());
    const qreal column = columnWidthAt(area.width());
    const QList<int> children = childHeights(edge(column));
    const QList<int> heights = rowHeights(children, columns);
    qreal y = area.top();
    for (qsizetype row = 0; row < heights.size(); ++row) {
        for (int k = 0; k < columns; ++k) {
            const qsizetype index = row * columns + k;
            if (index >= m_items.size())
                break;
            const qreal left = area.left() + k * (column + m_spacing);
            // The width is the difference of two rounded edges, not a rounded width: three columns
            // in 100 without gaps start at 0, 33 and 67 and are 33, 34 and 33 wide, ending exactly
            // at 100.
            const int width = edge(left + column) - edge(left);
            // Every cell is offered the row's height; a child that does not grow keeps its own,
            // at the top of the cell.
            QLayoutItem *item = m_items[index];
            const int height = growsVertically(item) ? heights[row] : children[index];
            item->setGeometry(QRect(edge(left), edge(y), width, height));
        }
        y += heights[row] + m_spacing;
    }
}

} // namespace Zarvel
