#pragma once

#include "core/model.h"
#include "core/net.h"
#include "widgets/app_section.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QStackedWidget;

namespace Zarvel {

class AddAppSheet;
class AppDetail;
class FilePanels;
class KeywordDetail;
class Navigation;
class Sidebar;
class Store;
class Tracker;
class UrlOpener;

// The content of a main window: the sidebar beside the selected app's page, or beside an empty
// state while no app is selected. It presents the add-app sheet and the keyword-detail sheet.
class ContentView : public QWidget
{
    Q_OBJECT

public:
    ContentView(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
                Navigation &navigation, QWidget *parent = nullptr);

    bool showAddApp() const;
    // Presents the add-app sheet, or closes it.
    void setShowAddApp(bool show);
    std::optional<TrackedKeyword> detail() const;
    // Presents the detail sheet of the keyword, or closes it.
    void setDetail(const std::optional<TrackedKeyword> &keyword);

    Sidebar *sidebar() const { return m_sidebar; }
    AppDetail *appDetail() const { return m_appDetail; }

Q_SIGNALS:
    void aboutRequested();
    void settingsRequested();

private:
    QWidget *buildEmptyState();
    void showSection(AppSection section);
    void followSelection();

    Store &m_store;
    Net m_net;
    Tracker &m_tracker;
    UrlOpener &m_opener;
    Navigation &m_navigation;
    Sidebar *m_sidebar;
    QStackedWidget *m_detailColumn;
    QWidget *m_emptyState;
    AppDetail *m_appDetail;
    QPointer<AddAppSheet> m_addApp;
    QPointer<KeywordDetail> m_detail;
};

} // namespace Zarvel
