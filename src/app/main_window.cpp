/*
 * Builds one top-level window: the content view sits inside a splash gate that fills the centre,
 * and the menu bar is filled mostly with actions borrowed from AppCommands. About and settings
 * requests raised inside the content trigger the same actions as the menu entries, so both routes
 * end in one handler.
 */
#include "main_window.h"

#include "app_commands.h"
#include "content_view.h"
#include "core/l10n.h"
#include "splash_gate.h"

#include <QAction>
#include <QMenuBar>

namespace Zarvel {

namespace {
constexpr QSize contentMinimumSize(760, 520);
constexpr QSize openingSize(1440, 900);
} // namespace

MainWindow::MainWindow(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
                       Navigation &navigation, AppCommands &commands, QWidget *parent)
    : QMainWindow(parent), m_content(new ContentView(store, net, tracker, opener, panels, navigation))
{
    setObjectName(QStringLiteral("mainWindow"));
    // Closing deletes the window, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tx("Zarvel"));
    auto *gate = new SplashGate(m_content);
    // The minimum is set on the central widget, so a menu bar inside the window adds to the 520
    // pixels of height.
    gate->setMinimumSize(contentMinimumSize);
    setCentralWidget(gate);
    buildMenus(commands);
    connect(m_content, &ContentView::aboutRequested, commands.about(), &QAction::trigger);
    connect(m_content, &ContentView::settingsRequested, commands.settings(), &QAction::trigger);
    resize(openingSize);
}

void MainWindow::buildMenus(AppCommands &commands)
{
    QMenu *app = menuBar()->addMenu(tx("Zarvel"));
    app->addAction(commands.about());
    app->addAction(commands.checkForUpdates());
    app->addSeparator();
    app->addAction(commands.settings());
    app->addSeparator();
    app->addAction(commands.quit());

    QMenu *file = menuBar()->addMenu(tx("Dosya"));
    file->addAction(commands.newWindow());
    file->addSeparator();
    file->addAction(commands.refreshAll());
    file->addAction(commands.exportCSV());
    file->addAction(commands.exportPDF());
    file->addSeparator();
    // Made per window rather than taken from the shared commands, because it must close the window
    // whose menu it is in.
    auto *close = new QAction(tx("Pencereyi kapat"), this);
    close->setObjectName(QStringLiteral("closeWindowAction"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    file->addAction(close);
}

} // namespace Zarvel
