#include "widget_delegate.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <QPixmap>

namespace Zarvel {

void WidgetDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

    QWidget *cell = prepare(index, option.rect.width() - 2 * inset);
    if (QLayout *layout = cell->layout()) {
        // A parentless widget's layout would otherwise grow it to its minimum size, past the cell.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        layout->activate();
    }
    // Through a pixmap: a widget rendered straight onto the view's painter would land where the
    // viewport sits in the window, not where the cell is.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture(cell->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    cell->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect &rect = option.rect;
    painter->drawPixmap(QPoint(rect.left() + inset, rect.top() + (rect.height() - cell->height()) / 2),
                        picture);
}

} // namespace Zarvel
