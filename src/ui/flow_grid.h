#pragma once

#include "item_list_layout.h"

namespace Zarvel {

// As many equal columns as fit at a minimum column width (never more than there are children),
// filled row by row; every cell of a row gets the height of the row's tallest child.
class FlowGrid : public ItemListLayout
{
    Q_OBJECT

public:
    FlowGrid(qreal minimum, qreal spacing, QWidget *parent = nullptr);

    qreal minimum() const { return m_minimum; }
    void setMinimum(qreal minimum);
    qreal gap() const { return m_spacing; }
    void setGap(qreal spacing);

    // The column count and column width for a width of the contents.
    int columnsAt(qreal width) const;
    qreal columnWidthAt(qreal width) const;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Each child's height at the column width, and each row's, measured once per pass.
    QList<int> childHeights(int columnWidth) const;
    QList<int> rowHeights(const QList<int> &childHeights, int columns) const;
    qreal contentHeight(qreal width) const;

    qreal m_minimum;
    qreal m_spacing;
};

} // namespace Zarvel
