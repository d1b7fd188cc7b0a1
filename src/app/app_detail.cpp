/*
 * Stacks the toolbar, the header, one section's view and the status bar in a column, and keeps the
 * view and the app's public record current. A section change builds a new view from a table of
 * functions, swaps it into the layout and leaves the old one for later deletion. While the page is
 * shown, store changes go through followKey, which clears a stale record and starts a lookup; the
 * answer returns through setInfo to the header.
 */
#include "app_detail.h"

#include "app_header.h"
#include "app_toolbar.h"
#include "core/store.h"
#include "reviews_ai/ai_assistant_tab.h"
#include "reviews_ai/reviews_tab.h"
#include "section_hubs.h"
#include "services/tracker.h"
#include "today/aso_score_tab.h"
#include "today/today_tab.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "widgets/section_hub.h"
#include "widgets/status_bar.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
// The sections' pages in the order of AppSection.
using SectionPage = QWidget *(*)(AppDetail &page);
// Indexed by the numeric value of the section, so an entry added or moved here needs the same
// change in the enum. The lambdas capture nothing, which lets them convert to plain function
// pointers.
const QList<SectionPage> sectionPages{
    // Bugün
    [](AppDetail &page) -> QWidget * {
        Tracker &tracker = page.tracker();
        auto *today = new TodayTab(page.store(), tracker.refresher(), tracker.weekly(), tracker.keychain(),
                                   page.opener());
        QObject::connect(today, &TodayTab::detailRequested, &page, &AppDetail::detailRequested);
        QObject::connect(today, &TodayTab::sectionRequested, &page, &AppDetail::sectionRequested);
        return today;
    },
    // ASO Skoru
    [](AppDetail &page) -> QWidget * {
        auto *score = new ASOScoreTab(page.store(), page.net());
        QObject::connect(score, &ASOScoreTab::sectionRequested, &page, &AppDetail::sectionRequested);
        return score;
    },
    // Kelimeler
    [](AppDetail &page) -> QWidget * {
        // The callback keeps a reference to the page, so it must not be called once the page is
        // gone.
        return keywordsHub(page.store(), page.net(), page.tracker(), page.opener(),
                           [&page](const TrackedKeyword &keyword) { Q_EMIT page.detailRequested(keyword); });
    },
    // Rakipler
    [](AppDetail &page) -> QWidget * {
        return rivalsHub(page.store(), page.net(), page.tracker(), page.opener());
    },
    // Metin ve Görseller
    [](AppDetail &page) -> QWidget * { return listingHub(page.store(), page.net(), page.opener()); },
    // Yorumlar
    [](AppDetail &page) -> QWidget * {
        return new ReviewsTab(page.store(), page.net(), page.tracker().replies(), page.tracker().keychain());
    },
    // AI Asistan
    [](AppDetail &page) -> QWidget * {
        auto *assistant =
            new AIAssistantTab(page.tracker().advice(), page.tracker().keychain(), page.opener());
        QObject::connect(assistant, &AIAssistantTab::settingsRequested, &page, &AppDetail::settingsRequested);
        return assistant;
    },
};
} // namespace

AppDetail::AppDetail(Store &store, Net net, Tracker &tracker, UrlOpener &opener, FilePanels &panels,
                     AppSection section, QWidget *parent)
    : QWidget(parent), m_store(store), m_net(net), m_tracker(tracker), m_opener(opener), m_section(section),
      m_toolbar(new AppToolbar(store, tracker.refresher(), opener, panels)),
      m_header(new AppHeader(store, net.http, opener)), m_column(new QVBoxLayout(this)), m_lookup(store, net)
{
    QPalette canvas = palette();
    canvas.setColor(QPalette::Window, DS::canvas());
    setPalette(canvas);
    // Without this the canvas colour set in the palette would not be painted by a plain child
    // widget.
    setAutoFillBackground(true);

    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_toolbar);
    m_header->setObjectName(QStringLiteral("appHeader"));
    m_header->setSection(section);
    connect(m_header, &AppHeader::sectionRequested, this, &AppDetail::sectionRequested);
    m_column->addWidget(m_header);
    m_column->addWidget(new Divider);
    // The builders read the store, network and tracker through the page's getters, so those
    // members must be set before this call.
    m_view = createView(section);
    m_column->addWidget(m_view, 1);
    auto *statusBar = new StatusBar(store);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    m_column->addWidget(statusBar);
    connect(&m_lookup, &SelectedAppLookup::found, this, &AppDetail::setInfo);
    connect(&m_store, &Store::changed, this, &AppDetail::followKey);
}

QString AppDetail::lookupKey() const
{
    return m_lookup.key();
}

void AppDetail::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window coming back from the task bar keeps its page as it was.
    if (event->spontaneous())
        return;
    // Must be set before followKey, which returns at once while the page is off screen.
    m_onScreen = true;
    m_lookup.stop();
    followKey();
}

void AppDetail::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    m_onScreen = false;
    m_lookup.stop();
}

// Runs at every store change, most of which may concern neither the app nor the country, so it
// leaves early unless the key is stale.
void AppDetail::followKey()
{
    if (!m_onScreen)
        return;
    if (!m_lookup.stale())
        return;
    // Clears the old record first, so the header does not show one app's facts under another's
    // name while the lookup runs.
    setInfo(std::nullopt);
    // A failed lookup leaves the header without the record's facts, silently.
    m_lookup.start();
}

void AppDetail::setInfo(const std::optional<StoreApp> &info)
{
    m_info = info;
    m_header->setInfo(info);
}

// Replaced views have no parent, so Qt's deletion of children would miss them. Those already
// deleted have turned null in their QPointer, and deleting null does nothing.
AppDetail::~AppDetail()
{
    for (const QPointer<QWidget> &view : std::as_const(m_leaving))
        delete view;
}

void AppDetail::setSection(AppSection section)
{
    // Asking for the current section keeps its view, along with whatever the user has entered or
    // scrolled there.
    if (section == m_section)
        return;
    m_section = section;
    m_header->setSection(section);
    QWidget *view = createView(section);
    // The layout hands back the item that held the old view. Deleting it frees that item but not
    // the widget, which is still needed below.
    delete m_column->replaceWidget(m_view, view);
    // The old view may be inside one of its own signals (it asked for this section): it goes later,
    // out of the page at once.
    m_view->hide();
    m_view->setParent(nullptr);
    m_view->deleteLater();
    // Drops the entries whose views are gone by now, so the list does not grow with every section
    // change.
    m_leaving.removeAll(nullptr);
    m_leaving.append(m_view);
    m_view = view;
}

QWidget *AppDetail::createView(AppSection section)
{
    // The index is not checked: each value passed in needs an entry in the table.
    return sectionPages[int(section)](*this);
}

} // namespace Zarvel
