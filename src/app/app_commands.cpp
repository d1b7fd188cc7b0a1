/*
 * Creates the menu actions once, names them, gives them shortcuts and connects the ones whose work
 * needs nothing beyond the constructor's arguments: refreshing and the two exports. The about,
 * settings, quit and new window actions get no handler here and are handed out through the
 * getters.
 */
#include "app_commands.h"

#include "check_for_updates_button.h"
#include "core/l10n.h"
#include "core/store.h"
#include "services/refresher.h"
#include "services/shortcuts.h"
#include "settings/exports.h"

#include <QAction>
#include <QApplication>

namespace Zarvel {

namespace {
// The parent owns the action, so the raw pointers kept in AppCommands stay valid as long as it
// lives. An empty shortcut, as the about action has, leaves the action without a key.
QAction *command(const QString &text, const QString &name, const QKeySequence &shortcut, QObject *parent)
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}
} // namespace

AppCommands::AppCommands(Store &store, Refresher &refresher, Updater &updater, UrlOpener &opener,
                         FilePanels &panels, QObject *parent)
    : QObject(parent), m_about(command(tx("Zarvel hakkında"), QStringLiteral("aboutAction"), {}, this)),
      m_checkForUpdates(new CheckForUpdatesButton(updater, this)),
      m_settings(command(tx("Ayarlar…"), QStringLiteral("settingsAction"), Shortcuts::settings(), this)),
      m_quit(command(tx("Zarvel'den çık"), QStringLiteral("quitAction"), QKeySequence::Quit, this)),
      m_newWindow(command(tx("Yeni pencere"), QStringLiteral("newWindowAction"), QKeySequence::New, this)),
      m_refreshAll(command(tx("Tüm sıralamaları yenile"), QStringLiteral("refreshAllAction"),
                           Shortcuts::refreshAll(), this)),
      m_exportCSV(command(tx("CSV olarak dışa aktar…"), QStringLiteral("exportCSVAction"),
                          Shortcuts::exportCSV(), this)),
      m_exportPDF(command(tx("PDF rapor…"), QStringLiteral("exportPDFAction"), Shortcuts::exportPDF(), this))
{
    // On macOS Qt moves actions with these roles into the application menu.
    m_about->setMenuRole(QAction::AboutRole);
    m_settings->setMenuRole(QAction::PreferencesRole);
    m_quit->setMenuRole(QAction::QuitRole);
    // A second press while a refresh runs finds the store refreshing and does nothing.
    connect(m_refreshAll, &QAction::triggered, &refresher, &Refresher::refreshAll);
    // The panels are modal to whichever window is in front.
    connect(m_exportCSV, &QAction::triggered, this,
            [&store, &panels] { Zarvel::exportCSV(store, panels, QApplication::activeWindow()); });
    // The data is read when the action fires, so the report holds the store's state at that
    // moment. The captured references must outlive this object.
    connect(m_exportPDF, &QAction::triggered, this, [&store, &opener, &panels] {
        exportReportPDF(store.data(), opener, panels, QApplication::activeWindow());
    });
}

} // namespace Zarvel
