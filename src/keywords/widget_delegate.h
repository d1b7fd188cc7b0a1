#pragma once

#include <QStyledItemDelegate>

namespace Zarvel {

// Draws cells with a shared component: the subclass sets up a hidden widget for the cell, which is
// painted at the cell's leading edge, centred vertically, over the usual background and selection.
class WidgetDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    static constexpr int inset = 4;

    // The widget showing the cell, sized to fit within `width`.
    virtual QWidget *prepare(const QModelIndex &index, int width) const = 0;
};

} // namespace Zarvel
