#pragma once

#include <QObject>
#include <QPointer>

class QFrame;
class QSystemTrayIcon;

namespace Zarvel {

class MenuBarSummary;
class Store;

// The tray item that stays while the application runs; a click shows the summary in a small popup
// beside it. Without a system tray there is no item, and closing the last window quits.
class MenuBarExtra : public QObject
{
    Q_OBJECT

public:
    explicit MenuBarExtra(Store &store, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    // False where the desktop offers no system tray.
    bool isAvailable() const { return m_tray != nullptr; }

Q_SIGNALS:
    void openMainWindowRequested();
    void settingsRequested();

private:
    void togglePopup();

    Store &m_store;
    QSystemTrayIcon *m_tray = nullptr;
    QPointer<QFrame> m_popup;
};

} // namespace Zarvel
