#pragma once

#include <QLayout>
#include <QList>

namespace Zarvel {

// The item bookkeeping that every custom layout of ours shares: items in insertion order, owned.
class ItemListLayout : public QLayout
{
    Q_OBJECT

public:
    using QLayout::QLayout;
    ~ItemListLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    bool hasHeightForWidth() const override { return true; }

protected:
    QList<QLayoutItem *> m_items;
};

} // namespace Zarvel
