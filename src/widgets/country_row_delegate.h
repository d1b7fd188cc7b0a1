#pragma once

#include <QStyledItemDelegate>

namespace Zarvel {

// Draws a row of the country list: the label, a dot when the selected app tracks keywords in that
// country and a checkmark on the chosen country; the highlighted (current) row is white on the
// accent colour. Hovering the dot explains it.
class CountryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Role {
        CodeRole = Qt::UserRole,
        UsedRole,
        ChosenRole,
    };

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};

} // namespace Zarvel
