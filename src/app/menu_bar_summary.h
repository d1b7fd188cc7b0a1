#pragma once

#include <QWidget>

namespace Zarvel {

class Store;

// The tray popup: the biggest rank moves and the buttons to open the window or the settings, refresh
// and quit. Until it is built it shows the name.
class MenuBarSummary : public QWidget
{
    Q_OBJECT

public:
    explicit MenuBarSummary(Store &store, QWidget *parent = nullptr);

Q_SIGNALS:
    void openMainWindowRequested();
    void settingsRequested();

private:
    Store &m_store;
};

} // namespace Zarvel
