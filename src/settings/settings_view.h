#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The content of the settings window: its panes for the preferences, keys, integrations and data.
// Until it is built it shows its title.
class SettingsView : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsView(Store &store, QWidget *parent = nullptr);

private:
    Store &m_store;
};

} // namespace Zarvel
