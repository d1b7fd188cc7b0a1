/*
 * Builds the application in one constructor and takes it apart in one destructor, both in a fixed
 * order. The preferences are prepared first; navigation, store, tracker, updater, commands and
 * tray item follow, each made from what is ready by then. After that, signals drive it: menu and
 * tray actions open or raise windows, activation lets the store look for changes, and quitting
 * flushes it. Windows are held by pointers that turn null when a window is destroyed, so a closed
 * window can be told from an open one.
 */
#include "zarvel_app.h"

#include "app_commands.h"
#include "core/app_info.h"
#include "core/app_language.h"
#include "core/l10n.h"
#include "core/legacy_migration.h"
#include "core/store.h"
#include "dock_policy.h"
#include "main_window.h"
#include "menu_bar_extra.h"
#include "navigation.h"
#include "services/claude.h"
#include "services/connection_tests.h"
#include "services/dbus_notifier.h"
#include "services/tracker.h"
#include "services/updater.h"
#include "settings/settings_view.h"
#include "ui/brand_mark.h"
#include "ui/esc_to_close.h"
#include "update_prompt.h"
#include "widgets/about_view.h"

#include <QAction>
#include <QApplication>

namespace Zarvel {

namespace {

void showInFront(QWidget *window)
{
    // Clears only the minimized flag, so a maximized or full-screen window comes back in that
    // state.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// The request decides two steps. With one, the snapshot run starts and the store is made in its
// demo form; without one, the snapshot step does nothing and the store loads in the background.
// The lambdas hold copies, so they stay valid after this function returns. The values must follow
// the order of the struct's fields.
StartupSteps StartupSteps::standard(std::optional<SnapshotRequest> snapshot)
{
    return StartupSteps{LegacyMigration::run, DockPolicy::start,
                        [snapshot](Navigation &navigation) {
                            if (snapshot)
                                SnapshotRun::start(*snapshot, navigation);
                        },
                        [demo = snapshot.has_value()](Preferences &preferences) {
                            // A large data file is read while the window shows.
                            return demo ? std::make_unique<Store>(preferences, true)
                                        : std::make_unique<Store>(preferences, Store::Load::inBackground);
                        },
                        snapshot};
}

// The order of the body matters: the tracker takes the store, keychain and notifier, the commands
// take the tracker's refresher and the updater, and the tray item takes the store and refresher.
// Moving one of them above what it uses would dereference a null pointer.
ZarvelApp::ZarvelApp(Preferences &preferences, SecretStore &secrets, Net net, FilePanels &panels,
                     AscProbe &probe, Relauncher &relauncher, StartupSteps steps, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_net(net), m_panels(panels), m_relauncher(relauncher),
      m_keychain(secrets)
{
    // The desktop finds the installed entry, and with it the name and icon, for every window.
    QGuiApplication::setDesktopFileName(AppInfo::desktopId());
    QApplication::setWindowIcon(BrandMark::icon());
    // The earlier product's preferences and data are taken over before anything reads them.
    steps.migrate(m_preferences);
    // Runs after the migration, so that a language choice taken over with the preferences counts,
    // and before the menus and windows take their translated texts.
    AppLanguage::applyAtStartup(m_preferences);
    steps.startDockPolicy(m_preferences, this);
    m_navigation = new Navigation(m_preferences, steps.snapshot.has_value(), this);
    // The store and tracker do not exist yet, so a step run here must not call store() or
    // tracker() directly.
    steps.runSnapshotIfRequested(*m_navigation);
    m_store = steps.makeStore(m_preferences);
    // Quitting waits for the last save: the newest data is on disk before anything is torn down.
    connect(qApp, &QCoreApplication::aboutToQuit, m_store.get(), &Store::flush);
    m_notifier = std::make_unique<DBusNotifier>();
    m_tracker = std::make_unique<Tracker>(
        *m_store, net, m_keychain, *m_notifier,
        [&http = net.http, &keychain = m_keychain](QString system, QString prompt, QString effort,
                                                   QPointer<QObject> context) {
            return Claude::ask(http, keychain, std::move(system), std::move(prompt), std::move(effort),
                               std::move(context));
        });
    m_tracker->refresher().start();
    m_tests = std::make_unique<ConnectionTests>(m_preferences, net, m_keychain, probe);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ZarvelApp::followActivation);
    // A new app's onboarding shows its starter keywords while they are checked, then its day.
    connect(&m_tracker->onboarding(), &Onboarding::started, m_navigation,
            [this] { m_navigation->show(AppSection::keywords); });
    connect(&m_tracker->onboarding(), &Onboarding::finished, m_navigation,
            [this] { m_navigation->show(AppSection::today); });
    // The environment variable is read once, so a later change to it has no effect on this run.
    m_updater = std::make_unique<Updater>(m_preferences, net, qEnvironmentVariable("ZARVEL_UPDATE_FEED"),
                                          steps.snapshot.has_value());
    m_updatePrompt = new UpdatePrompt(*m_updater, m_opener, this);
    m_commands = new AppCommands(*m_store, m_tracker->refresher(), *m_updater, m_opener, m_panels, this);
    connect(m_commands->about(), &QAction::triggered, this, &ZarvelApp::openAbout);
    connect(m_commands->settings(), &QAction::triggered, this, &ZarvelApp::openSettings);
    connect(m_commands->newWindow(), &QAction::triggered, this, &ZarvelApp::openMainWindow);
    // Queued, so that the action's own signal handling finishes before the application begins to
    // quit.
    connect(m_commands->quit(), &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    m_menuBarExtra = new MenuBarExtra(*m_store, m_tracker->refresher(), this);
    // The tray item reuses an open main window, while the new-window command above adds another
    // each time.
    connect(m_menuBarExtra, &MenuBarExtra::openMainWindowRequested, this, &ZarvelApp::showMainWindow);
    connect(m_menuBarExtra, &MenuBarExtra::settingsRequested, this, &ZarvelApp::openSettings);
    connect(m_menuBarExtra, &MenuBarExtra::quitRequested, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    // The tray item keeps the application running without windows; without it, nothing would.
    QApplication::setQuitOnLastWindowClosed(!m_menuBarExtra->isAvailable());
}

// A QObject deletes its children only after its members are gone, so the tray item, commands,
// prompt and navigation would outlive the store, tracker and updater they were built on. Deleting
// them here avoids that, and each leaves the child list as it goes, so none is deleted twice. The
// main windows go first because they were given the commands and the navigation.
ZarvelApp::~ZarvelApp()
{
    // A window that is already gone has left a null pointer, which delete ignores.
    for (const QPointer<MainWindow> &window : std::as_const(m_mainWindows))
        delete window;
    delete m_about;
    delete m_settings;
    delete m_menuBarExtra;
    delete m_commands;
    delete m_updatePrompt;
    delete m_navigation;
}

// Keeps the order of opening, oldest first, and skips destroyed windows; showMainWindow relies on
// the newest being last.
QList<MainWindow *> ZarvelApp::mainWindows() const
{
    QList<MainWindow *> windows;
    for (const QPointer<MainWindow> &window : m_mainWindows) {
        if (window)
            windows.append(window);
    }
    return windows;
}

MainWindow *ZarvelApp::openMainWindow()
{
    // Drops the entries of destroyed windows, so the list does not grow with each window opened
    // and closed.
    m_mainWindows.removeAll(nullptr);
    auto *window =
        new MainWindow(*m_store, m_net, *m_tracker, m_opener, m_panels, *m_navigation, *m_commands);
    m_mainWindows.append(window);
    showInFront(window);
    return window;
}

// Newest means opened last, not used last: with A, B and C opened in turn and C destroyed, B comes
// to the front.
MainWindow *ZarvelApp::showMainWindow()
{
    const QList<MainWindow *> windows = mainWindows();
    if (windows.isEmpty())
        return openMainWindow();
    showInFront(windows.last());
    return windows.last();
}

QWidget *ZarvelApp::openAbout()
{
    // Built on first use and again if the earlier window was destroyed, since the pointer is then
    // null. A window that is merely hidden is shown again as it was.
    if (!m_about) {
        m_about = new AboutView(*m_store, m_opener);
        m_about->setObjectName(QStringLiteral("aboutWindow"));
        m_about->setWindowTitle(tx("Zarvel hakkında"));
        escToClose(m_about);
    }
    showInFront(m_about);
    return m_about;
}

QWidget *ZarvelApp::openSettings()
{
    // Same reuse as the about window. The view works on the keychain, updater and connection tests
    // held here, so the destructor deletes it before those members go.
    if (!m_settings) {
        m_settings =
            new SettingsView(*m_store, m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
        m_settings->setObjectName(QStringLiteral("settingsWindow"));
        m_settings->setWindowTitle(tx("Ayarlar"));
    }
    showInFront(m_settings);
    return m_settings;
}

// Only becoming active asks the store to look for changes; the other states are ignored.
void ZarvelApp::followActivation(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        m_store->reloadIfChanged();
}

} // namespace Zarvel
