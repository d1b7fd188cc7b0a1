/*
 * Keeps the items in a list the layout owns: the destructor deletes those left, while takeAt()
 * hands one over to its caller.
 */
#include "item_list_layout.h"

namespace Zarvel {

ItemListLayout::~ItemListLayout()
{
    qDeleteAll(m_items);
}

void ItemListLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *ItemListLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

} // namespace Zarvel
