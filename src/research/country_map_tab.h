#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The country opportunity map: the keywords hub's countries tab. Until it is built it shows its title.
class CountryMapTab : public QWidget
{
    Q_OBJECT

public:
    explicit CountryMapTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
