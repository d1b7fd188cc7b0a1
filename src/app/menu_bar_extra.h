#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QFrame;
class QMenu;
class QSystemTrayIcon;

namespace Zarvel {

class MenuBarSummary;
class Refresher;
class Store;

// The tray item that stays while the application runs: a click shows the summary in a small popup
// beside it, the context menu offers the same commands. Without a system tray there is no item,
// and closing the last window quits.
class MenuBarExtra : public QObject
{
    Q_OBJECT

public:
    MenuBarExtra(Store &store, Refresher &refresher, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    // False where the desktop offers no system tray.
    bool isAvailable() const { return m_tray != nullptr; }
    // The popup's summary, built on first use.
    MenuBarSummary *summary();
    QMenu *contextMenu() const { return m_menu; }
    // Shows the popup beside the item, or closes it when it is open.
    void togglePopup();

Q_SIGNALS:
    void openMainWindowRequested();
    void settingsRequested();
    void quitRequested();

private:
    void placePopup();
    void closePopup();

    Store &m_store;
    Refresher &m_refresher;
    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_menu;
    QPointer<QFrame> m_popup;
    MenuBarSummary *m_summary = nullptr;
};

} // namespace Zarvel
