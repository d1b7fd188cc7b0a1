#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Keyword opportunities: the keywords hub's opportunities tab. Until it is built it shows its title.
class OpportunitiesTab : public QWidget
{
    Q_OBJECT

public:
    explicit OpportunitiesTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
