#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Top-ten history: the rivals hub's third tab. Until it is built it shows its title.
class Top10HistoryTab : public QWidget
{
    Q_OBJECT

public:
    explicit Top10HistoryTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
