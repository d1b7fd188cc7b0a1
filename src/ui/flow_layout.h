#pragma once

#include "item_list_layout.h"

namespace Zarvel {

// Children at their natural sizes, left to right, wrapping into rows; a child never starts a
// new row while it would be the first of its row, so one wider than the limit overflows.
class FlowLayout : public ItemListLayout
{
    Q_OBJECT

public:
    explicit FlowLayout(qreal spacing, QWidget *parent = nullptr);

    qreal gap() const { return m_spacing; }
    // The size needed within a width limit (of the contents, margins excluded).
    QSizeF sizeWithin(qreal limit) const;

    Qt::Orientations expandingDirections() const override { return {}; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    qreal m_spacing;
};

} // namespace Zarvel
