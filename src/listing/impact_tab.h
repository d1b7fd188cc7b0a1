#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Change impact: the listing hub's second tab. Until it is built it shows its title.
class ImpactTab : public QWidget
{
    Q_OBJECT

public:
    explicit ImpactTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
