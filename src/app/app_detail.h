#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/store_records.h"
#include "services/selected_app_lookup.h"
#include "widgets/app_section.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QVBoxLayout;

namespace Zarvel {

class AppHeader;
class AppToolbar;
class FilePanels;
class Store;
class Tracker;
class UrlOpener;

// The page of the selected app: its toolbar, its header, the chosen section's view and the status
// bar. While on screen it looks up the app's public record in the store's country, again whenever
// the app or the country changes; the header is drawn from that record. The section's view is
// built afresh whenever the section changes.
class AppDetail : public QWidget
{
    Q_OBJECT

public:
    AppDetail(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
              AppSection section, QWidget *parent = nullptr);
    // Views replaced but not yet deleted go with it: they read the store, which may go next.
    ~AppDetail() override;

    Store &store() const { return m_store; }
    Net net() const { return m_net; }
    Tracker &tracker() const { return m_tracker; }
    UrlOpener &opener() const { return m_opener; }
    AppSection section() const { return m_section; }
    void setSection(AppSection section);
    QWidget *sectionView() const { return m_view; }
    AppHeader *header() const { return m_header; }
    AppToolbar *toolbar() const { return m_toolbar; }
    // The selected app's public record in the store's country, once its lookup answered.
    const std::optional<StoreApp> &info() const { return m_info; }
    // What the record depends on: the selected app's id (0 for none) and the country, as "42tr".
    QString lookupKey() const;

Q_SIGNALS:
    // A view asked for a keyword's detail sheet.
    void detailRequested(const TrackedKeyword &keyword);
    // A view asked to jump to another section.
    void sectionRequested(AppSection section);
    // A view asked for the settings window.
    void settingsRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createView(AppSection section);
    void setInfo(const std::optional<StoreApp> &info);
    // Starts a lookup when the app or the country differs from the one last looked up.
    void followKey();

    Store &m_store;
    Net m_net;
    Tracker &m_tracker;
    UrlOpener &m_opener;
    AppSection m_section;
    AppToolbar *m_toolbar;
    AppHeader *m_header;
    QVBoxLayout *m_column;
    QWidget *m_view = nullptr;
    // Replaced views waiting for their deletion.
    QList<QPointer<QWidget>> m_leaving;
    std::optional<StoreApp> m_info;
    bool m_onScreen = false;
    // Stopping it aborts the lookup and drops a late answer.
    SelectedAppLookup m_lookup;
};

} // namespace Zarvel
