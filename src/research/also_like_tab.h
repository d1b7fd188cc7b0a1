#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Similar apps: the rivals hub's first tab. Until it is built it shows its title.
class AlsoLikeTab : public QWidget
{
    Q_OBJECT

public:
    explicit AlsoLikeTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
