#pragma once

#include "widgets/app_section.h"

#include <QList>
#include <QWidget>

namespace Zarvel {

class SidebarRow;
class Store;
class UrlOpener;
namespace Http {
class Client;
}

// The main window's left column: the brand header and app switcher pinned at the top, the seven
// sections under their group headers, the footer pinned at the bottom, and an add-app button.
class Sidebar : public QWidget
{
    Q_OBJECT

public:
    Sidebar(Store &store, Http::Client &http, UrlOpener &opener, AppSection section,
            QWidget *parent = nullptr);

    // Marks the row of the section shown.
    void setSection(AppSection section);
    QList<SidebarRow *> rows() const { return m_rows; }

Q_SIGNALS:
    void sectionChosen(AppSection section);
    void addAppRequested();
    void aboutRequested();
    void settingsRequested();

private:
    QWidget *buildList();
    void refreshCount();

    Store &m_store;
    QList<SidebarRow *> m_rows;
};

} // namespace Zarvel
