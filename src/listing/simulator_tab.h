#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The listing-edit simulator: the listing hub's first tab. Until it is built it shows its title.
class SimulatorTab : public QWidget
{
    Q_OBJECT

public:
    explicit SimulatorTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
