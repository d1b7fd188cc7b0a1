#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Category chart history: the keywords hub's category tab. Until it is built it shows its title.
class ChartsTab : public QWidget
{
    Q_OBJECT

public:
    explicit ChartsTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
