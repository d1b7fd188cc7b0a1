#pragma once

#include "core/net.h"

#include <QMainWindow>

namespace Zarvel {

class AppCommands;
class ContentView;
class FilePanels;
class Navigation;
class Store;
class Tracker;
class UrlOpener;

// One main window: the content view behind the splash, with the application's menu commands.
// It is deleted when closed; another one can be opened at any time.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
               Navigation &navigation, AppCommands &commands, QWidget *parent = nullptr);

    ContentView *content() const { return m_content; }

private:
    void buildMenus(AppCommands &commands);

    ContentView *m_content;
};

} // namespace Zarvel
