#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Release cadence: the rivals hub's fourth tab. Until it is built it shows its title.
class ReleaseCadenceTab : public QWidget
{
    Q_OBJECT

public:
    explicit ReleaseCadenceTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
