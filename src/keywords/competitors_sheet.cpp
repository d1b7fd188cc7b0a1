/*
 * Searches the store for one term and lists the apps that come back. load() checks that there is a
 * term and a selected app, then launches search() on the runner; search() stores the answer in
 * m_apps and showApps() builds the rows from it. Store changes go through followStore(), which
 * refreshes the picker and the bold row without searching again. The chosen term lives in m_term,
 * apart from the picker, so rebuilding the picker does not lose it.
 */
#include "competitors_sheet.h"

#include "services/onboarding.h"

#include "competitor_row.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"
#include "ui/ds.h"
#include "ui/eliding_combo_box.h"
#include "ui/failure_line.h"
#include "ui/spinner.h"
#include "widgets/open_in_store.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(720, 560);
constexpr int spinnerSize = 24;
constexpr qsizetype shownResults = 50;
} // namespace

CompetitorsSheet::CompetitorsSheet(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener,
                                   QWidget *parent)
    : Sheet(tx("Bu kelimede kimler var?"), sheetSize, DS::TextStyle::Title2, parent), m_store(store),
      m_http(net.http), m_onboarding(onboarding), m_opener(opener), m_runner(net.pace),
      m_picker(new ElidingComboBox), m_list(new QVBoxLayout), m_spinner(new Spinner(spinnerSize))
{
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tx("Kelime"));
    row->addWidget(label);
    m_picker->setObjectName(QStringLiteral("termPicker"));
    m_picker->setAccessibleName(tx("Kelime"));
    label->setBuddy(m_picker);
    // activated fires only when the user picks an entry, so index changes made in code leave
    // m_term alone.
    connect(m_picker, &QComboBox::activated, this, [this](int index) { m_term = m_picker->itemText(index); });
    row->addWidget(m_picker, 1);
    auto *show = new QPushButton(tx("Göster"));
    show->setObjectName(QStringLiteral("showButton"));
    show->setAutoDefault(false);
    connect(show, &QPushButton::clicked, this, &CompetitorsSheet::load);
    row->addWidget(show);
    column()->addLayout(row);

    auto *listArea = new QGridLayout;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("competitorList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setLayout(m_list);
    m_list->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item and holds the rows at the top; showApps() inserts in front
    // of it.
    m_list->addStretch(1);
    scroll->setWidget(content);
    listArea->addWidget(scroll, 0, 0);
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    m_spinner->hide();
    // Shares the grid cell with the list, so the spinner floats over its centre and moves nothing
    // when it appears.
    listArea->addWidget(m_spinner, 0, 0, Qt::AlignCenter);
    column()->addLayout(listArea, 1);
    m_failure = new FailureLine;
    column()->addWidget(m_failure);

    addCloseButton(tx("Kapat"));

    connect(&m_runner, &Runner::failed, this, [this](const QString &message) {
        m_spinner->hide();
        m_failure->setMessage(message);
    });
    connect(&m_store, &Store::changed, this, &CompetitorsSheet::followStore);
    followStore();
}

QStringList CompetitorsSheet::terms() const
{
    QStringList list;
    for (const TrackedKeyword &k : m_store.visibleKeywords())
        list.append(k.term);
    // unique() only drops neighbours that are equal, so the sort has to come first.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

void CompetitorsSheet::setTerm(const QString &term)
{
    m_term = term;
    // A term the picker does not hold gives index -1, which leaves the picker blank.
    m_picker->setCurrentIndex(m_picker->findText(term));
}

void CompetitorsSheet::showEvent(QShowEvent *event)
{
    Sheet::showEvent(event);
    // Only the first show picks a term and searches; later shows keep the term and the list.
    if (m_appeared)
        return;
    m_appeared = true;
    // The first term in stored order, not the first of the sorted picker.
    const QList<TrackedKeyword> visible = m_store.visibleKeywords();
    setTerm(visible.isEmpty() ? QString() : visible.first().term);
    load();
}

void CompetitorsSheet::load()
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (m_term.isEmpty() || !app)
        return;
    // Only the newest search writes: a slower earlier one would show another term's results.
    m_spinner->show();
    m_failure->setMessage({});
    m_runner.launch(&CompetitorsSheet::search, this, m_term, app->platform);
}

// The term and platform are taken by value because the coroutine goes on after its caller has
// returned, and the user may pick another term while it waits.
QCoro::Task<> CompetitorsSheet::search(Run run, QString term, Platform platform)
{
    QList<StoreApp> results;
    try {
        results = co_await run(
            StoreAPI::search(m_http, term, m_store.country(), platform, Ranks::searchDepth, run.context()));
    } catch (const Error &) {
        // A failed search is an empty list.
    }
    m_apps = results;
    m_spinner->hide();
    showApps();
    Q_EMIT appsChanged();
}

void CompetitorsSheet::showApps()
{
    // Deleting a widget also takes it out of the layout. The pointers left in m_rows are dangling
    // until the clear below.
    for (CompetitorRow *row : std::as_const(m_rows))
        delete row;
    m_rows.clear();
    const QString country = m_store.country();
    for (qsizetype i = 0; i < std::min(m_apps.size(), shownResults); ++i) {
        // Positions count from 1: the result at index 0 is shown as rank 1.
        auto *row = new CompetitorRow(m_http, int(i + 1), m_apps[i]);
        // The lambdas capture a copy, so they do not depend on m_apps, which the next search
        // replaces.
        const StoreApp app = m_apps[i];
        connect(row, &CompetitorRow::followRequested, this, [this, app] { follow(app); });
        connect(row, &CompetitorRow::openRequested, this, [this, app] {
            // Looked up at the click, not when the row is built, because the selected app can
            // change while the list stays.
            const std::optional<TrackedApp> selected = m_store.selectedApp();
            openInStore(m_opener, m_http, app.trackId, m_store.country(),
                        selected && selected->platform == Platform::mac);
        });
        // With only the stretch in the layout, count is 1 and the first row goes in at index 0;
        // each later one lands just before the stretch.
        m_list->insertWidget(m_list->count() - 1, row);
        m_rows.append(row);
    }
    // The new rows are not marked yet; this sets the bold one.
    followStore();
}

void CompetitorsSheet::followStore()
{
    // The picker and the bold row follow the selected app; the chosen term and the list stay.
    const QStringList list = terms();
    QStringList shown;
    for (int i = 0; i < m_picker->count(); ++i)
        shown.append(m_picker->itemText(i));
    // The picker is rebuilt only if its terms differ, so unrelated store changes leave it alone.
    // If m_term is gone from the new list the picker turns blank, but m_term keeps its value.
    if (shown != list) {
        const QSignalBlocker quiet(m_picker);
        m_picker->clear();
        m_picker->addItems(list);
        m_picker->setCurrentIndex(m_picker->findText(m_term));
    }
    const std::optional<qint64> selected = m_store.selectedAppId();
    // An empty optional equals no id, so without a selected app no row is bold.
    for (CompetitorRow *row : std::as_const(m_rows))
        row->setOwn(selected == row->app().trackId);
}

void CompetitorsSheet::follow(const StoreApp &app)
{
    const std::optional<TrackedApp> selected = m_store.selectedApp();
    m_onboarding.addApp(app, selected ? selected->platform : Platform::iphone, false);
}

} // namespace Zarvel
