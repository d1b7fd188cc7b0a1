/*
 * Joins the sidebar, the selected app's page and the two sheets, and routes requests between them.
 * A section chosen in the sidebar or on the page goes to the navigation first and comes back
 * through sectionChanged to showSection(), which sets both sides, so they stay in step. Changes in
 * the store lead to followSelection(), which picks the page or the empty state. The sheets are
 * tracked by guarded pointers that become null when a sheet deletes itself, so the sheets
 * themselves hold the open or closed state.
 */
#include "content_view.h"

#include "app_detail.h"
#include "core/l10n.h"
#include "core/store.h"
#include "keywords/add_app_sheet.h"
#include "keywords/keyword_detail.h"
#include "navigation.h"
#include "services/tracker.h"
#include "sidebar.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "widgets/kept_file_notice.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int sidebarIdealWidth = 240;
// Whatever the window gives beyond the sidebar goes to the page.
constexpr int detailIdealWidth = 10000;

// The palette colour alone would not show on a child widget; auto-fill makes it paint its
// background with it.
void paintCanvas(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, DS::canvas());
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

// The members are initialized in the order the class declares them. buildEmptyState() runs before
// m_appDetail and the sheet pointers are set, so it must not read them; its click handler does so
// only later.
ContentView::ContentView(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
                         Navigation &navigation, QWidget *parent)
    : QWidget(parent), m_store(store), m_net(net), m_tracker(tracker), m_opener(opener),
      m_navigation(navigation), m_sidebar(new Sidebar(store, net.http, opener, navigation.section())),
      m_detailColumn(new QStackedWidget), m_emptyState(buildEmptyState()),
      m_appDetail(new AppDetail(store, net, tracker, opener, panels, navigation.section()))
{
    auto *split = new QSplitter(Qt::Horizontal);
    split->setObjectName(QStringLiteral("contentSplitter"));
    // Dragging the handle cannot shrink either column to nothing.
    split->setChildrenCollapsible(false);
    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    split->addWidget(m_sidebar);
    m_detailColumn->setObjectName(QStringLiteral("detailColumn"));
    m_detailColumn->addWidget(m_emptyState);
    m_detailColumn->addWidget(m_appDetail);
    split->addWidget(m_detailColumn);
    // With stretch 0 against 1, a change of window width goes to the page while the sidebar keeps
    // its own. In a splitter 1200 wide, a sidebar of 240 and the 1-pixel handle leave 959 for the
    // page.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({sidebarIdealWidth, detailIdealWidth});
    // A hairline between the columns in place of the style's grip.
    split->setHandleWidth(1);
    // Handle 1 is the one between the two columns; a splitter's handle 0 lies before the first
    // widget and stays hidden.
    QSplitterHandle *handle = split->handle(1);
    QPalette line = handle->palette();
    line.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Mid));
    handle->setPalette(line);
    handle->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Across the whole window: an empty sidebar must not look like lost data.
    layout->addWidget(new KeptFileNotice(store, opener));
    layout->addWidget(split, 1);

    connect(m_sidebar, &Sidebar::sectionChosen, &m_navigation, &Navigation::show);
    connect(m_sidebar, &Sidebar::addAppRequested, this, [this] { setShowAddApp(true); });
    connect(m_sidebar, &Sidebar::aboutRequested, this, &ContentView::aboutRequested);
    connect(m_sidebar, &Sidebar::settingsRequested, this, &ContentView::settingsRequested);
    connect(m_appDetail, &AppDetail::sectionRequested, &m_navigation, &Navigation::show);
    connect(m_appDetail, &AppDetail::settingsRequested, this, &ContentView::settingsRequested);
    connect(m_appDetail, &AppDetail::detailRequested, this,
            [this](const TrackedKeyword &keyword) { setDetail(keyword); });
    connect(&m_navigation, &Navigation::sectionChanged, this, &ContentView::showSection);
    connect(&m_store, &Store::changed, this, &ContentView::followSelection);
    // Store::changed has not fired for the present selection, so the first page is chosen by hand.
    followSelection();
}

bool ContentView::showAddApp() const
{
    // A closed sheet lingers until its deletion; it no longer counts.
    return m_addApp && m_addApp->isVisible();
}

void ContentView::setShowAddApp(bool show)
{
    // Asking for the state that already holds does nothing, so a second request cannot stack
    // another sheet. Past this check, a request to close means the sheet is visible, and m_addApp
    // can be used without a null test.
    if (show == showAddApp())
        return;
    if (!show) {
        m_addApp->reject();
        return;
    }
    // The pointer may still hold a closed sheet awaiting deletion. Overwriting it is fine, as that
    // sheet deletes itself.
    m_addApp = new AddAppSheet(m_store, m_net, m_tracker.onboarding(), m_opener, this);
    m_addApp->setObjectName(QStringLiteral("addAppSheet"));
    m_addApp->setAttribute(Qt::WA_DeleteOnClose);
    m_addApp->setWindowModality(Qt::WindowModal);
    m_addApp->open();
}

// The keyword is asked of the open sheet rather than stored here, so the answer cannot differ from
// what is on screen.
std::optional<TrackedKeyword> ContentView::detail() const
{
    if (!m_detail || !m_detail->isVisible())
        return std::nullopt;
    return m_detail->keyword();
}

// Unlike setShowAddApp(), this does not compare with the current state: passing the keyword
// already shown closes its sheet and opens a new one.
void ContentView::setDetail(const std::optional<TrackedKeyword> &keyword)
{
    if (m_detail) {
        // The old sheet goes at once, so that detail() answers the new keyword.
        m_detail->reject();
        // The delete clears m_detail at once, so it is null if no new keyword follows.
        delete m_detail;
    }
    if (!keyword)
        return;
    m_detail = new KeywordDetail(m_store, m_net, m_tracker.onboarding(), *keyword, this);
    m_detail->setObjectName(QStringLiteral("keywordDetailSheet"));
    m_detail->setAttribute(Qt::WA_DeleteOnClose);
    m_detail->setWindowModality(Qt::WindowModal);
    // open() returns at once, and the window modality blocks only this window while the sheet is
    // up.
    m_detail->open();
}

QWidget *ContentView::buildEmptyState()
{
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyState"));
    paintCanvas(empty);
    auto *column = new QVBoxLayout(empty);
    column->addStretch(1);
    column->addWidget(
        new EmptyCard(QStringLiteral("magnifyingglass"), tx("Uygulama yok"),
                      tx("Uygulamanı ya da rakibini adıyla, ID'siyle veya App Store linkiyle ekle.")));
    auto *add = new QPushButton(tx("Uygulama ekle"));
    add->setObjectName(QStringLiteral("emptyAddAppButton"));
    connect(add, &QPushButton::clicked, this, [this] { setShowAddApp(true); });
    column->addWidget(add, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return empty;
}

void ContentView::showSection(AppSection section)
{
    m_sidebar->setSection(section);
    m_appDetail->setSection(section);
}

// Both pages stay in the stack, so switching only changes which one is visible and neither is
// rebuilt.
void ContentView::followSelection()
{
    // A removed app may leave an id behind that no tracked app has: that counts as no app.
    m_detailColumn->setCurrentWidget(m_store.selectedApp() ? static_cast<QWidget *>(m_appDetail)
                                                           : m_emptyState);
}

} // namespace Zarvel
