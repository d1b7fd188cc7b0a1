#pragma once

#include <QStringList>
#include <QWidget>

namespace Zarvel {

class FlowLayout;

// Small bordered "+ text" buttons that wrap into rows, one per item, in order; pressing one
// reports its text and changes nothing.
class FlowChips : public QWidget
{
    Q_OBJECT

public:
    explicit FlowChips(const QStringList &items = {}, QWidget *parent = nullptr);

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);

Q_SIGNALS:
    void tapped(const QString &item);

private:
    QStringList m_items;
    FlowLayout *m_flow;
};

} // namespace Zarvel
