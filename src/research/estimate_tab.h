#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The download estimate: the rivals hub's last tab. Until it is built it shows its title.
class EstimateTab : public QWidget
{
    Q_OBJECT

public:
    explicit EstimateTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
