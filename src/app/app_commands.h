#pragma once

#include <QObject>

class QAction;

namespace Zarvel {

class FilePanels;
class Refresher;
class Store;
class Updater;
class UrlOpener;

// The menu commands that every main window carries. One set serves all windows, so a shortcut
// acts once whichever window is active.
class AppCommands : public QObject
{
    Q_OBJECT

public:
    AppCommands(Store &store, Refresher &refresher, Updater &updater, UrlOpener &opener, FilePanels &panels,
                QObject *parent = nullptr);

    QAction *about() const { return m_about; }
    QAction *checkForUpdates() const { return m_checkForUpdates; }
    QAction *settings() const { return m_settings; }
    QAction *quit() const { return m_quit; }
    QAction *newWindow() const { return m_newWindow; }
    QAction *refreshAll() const { return m_refreshAll; }
    QAction *exportCSV() const { return m_exportCSV; }
    QAction *exportPDF() const { return m_exportPDF; }

private:
    QAction *m_about;
    QAction *m_checkForUpdates;
    QAction *m_settings;
    QAction *m_quit;
    QAction *m_newWindow;
    QAction *m_refreshAll;
    QAction *m_exportCSV;
    QAction *m_exportPDF;
};

} // namespace Zarvel
