#pragma once

#include "core/net.h"
#include "services/keychain.h"
#include "snapshot_run.h"
#include "ui/url_opener.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace Zarvel {

class AppCommands;
class AscProbe;
class ConnectionTests;
class FilePanels;
class MainWindow;
class MenuBarExtra;
class Navigation;
class Notifier;
class Preferences;
class Relauncher;
class SecretStore;
class Store;
class Tracker;
class UpdatePrompt;
class Updater;

// The start-up steps in their order. Tests replace them to watch the order.
struct StartupSteps
{
    std::function<void(Preferences &preferences)> migrate;
    std::function<void(Preferences &preferences, QObject *owner)> startDockPolicy;
    std::function<void(Navigation &navigation)> runSnapshotIfRequested;
    std::function<std::unique_ptr<Store>(Preferences &preferences)> makeStore;
    // The screenshot mode, as the application entry read it.
    std::optional<SnapshotRequest> snapshot;

    static StartupSteps standard(std::optional<SnapshotRequest> snapshot = std::nullopt);
};

// The application: runs the start-up steps, holds the one store for the whole run and opens its
// windows: any number of main windows, one about window, one settings window, and the tray item.
// The preferences, the secret store, the HTTP client and pace of `net`, the file panels, the
// connection probe and the relauncher are the application entry's and outlive it; the desktop's URL opener
// and the keychain over that secret store are its own.
class ZarvelApp : public QObject
{
    Q_OBJECT

public:
    ZarvelApp(Preferences &preferences, SecretStore &secrets, Net net, FilePanels &panels, AscProbe &probe,
              Relauncher &relauncher, StartupSteps steps = StartupSteps::standard(),
              QObject *parent = nullptr);
    ~ZarvelApp() override;

    Store &store() const { return *m_store; }
    Tracker &tracker() const { return *m_tracker; }
    Navigation &navigation() const { return *m_navigation; }
    AppCommands &commands() const { return *m_commands; }
    QList<MainWindow *> mainWindows() const;
    MenuBarExtra &menuBarExtra() const { return *m_menuBarExtra; }

public Q_SLOTS:
    // Opens a new main window.
    MainWindow *openMainWindow();
    // Brings the newest main window to the front, or opens one when none is open.
    MainWindow *showMainWindow();
    // Shows the about window, or brings the open one to the front.
    QWidget *openAbout();
    // Shows the settings window, or brings the open one to the front.
    QWidget *openSettings();

private:
    void followActivation(Qt::ApplicationState state);

    // Declared first so that it is destroyed last, after every window that reads it.
    std::unique_ptr<Store> m_store;
    Preferences &m_preferences;
    Net m_net;
    FilePanels &m_panels;
    Relauncher &m_relauncher;
    UrlOpener m_opener;
    Keychain m_keychain;
    std::unique_ptr<Notifier> m_notifier;
    // Made right after the store and destroyed before it.
    std::unique_ptr<Tracker> m_tracker;
    std::unique_ptr<ConnectionTests> m_tests;
    std::unique_ptr<Updater> m_updater;
    Navigation *m_navigation = nullptr;
    AppCommands *m_commands = nullptr;
    UpdatePrompt *m_updatePrompt = nullptr;
    MenuBarExtra *m_menuBarExtra = nullptr;
    QList<QPointer<MainWindow>> m_mainWindows;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_settings;
};

} // namespace Zarvel
