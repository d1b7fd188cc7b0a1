#include "clear_layout.h"

#include <QLayout>
#include <QWidget>

namespace Zarvel {

void dropLater(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    // Out of its parent now, so that nobody finds it among the page's children meanwhile.
    widget->setParent(nullptr);
    widget->deleteLater();
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QLayout *inner = item->layout())
            clearLayout(inner);
        dropLater(item->widget());
        delete item;
    }
}

} // namespace Zarvel
