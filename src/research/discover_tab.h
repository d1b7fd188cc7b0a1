#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Keyword discovery: the keywords hub's discover tab. Until it is built it shows its title.
class DiscoverTab : public QWidget
{
    Q_OBJECT

public:
    explicit DiscoverTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
