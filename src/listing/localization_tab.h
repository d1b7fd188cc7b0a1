#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// Cross-localisation: the listing hub's fourth tab. Until it is built it shows its title.
class LocalizationTab : public QWidget
{
    Q_OBJECT

public:
    explicit LocalizationTab(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
