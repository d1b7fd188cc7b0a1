/*
 * Lets the user pick tracked apps with chips and lays out their screenshots in one scrolling strip
 * per app. The first show fills m_picked with a default choice and toggle() edits it; both then
 * call refreshChips() and load(). load() passes m_picked to m_load, whose loaded signal replaces
 * m_apps and rebuilds the strips, while its failed signal shows a message and leaves m_apps and
 * the strips alone. A change in the store renews the chips but starts no load.
 */
#include "screenshots_tab.h"

#include "app_chip.h"
#include "core/l10n.h"
#include "core/store.h"
#include "core/trim.h"
#include "screenshot_tile.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/flow_layout.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int defaultCount = 3;
constexpr qreal chipSpacing = 6;
constexpr int tileSpacing = 10;
constexpr int spinnerPadding = 40;

void clear(QLayout *layout)
{
    clearLayout(layout);
}
} // namespace

ScreenshotsTab::ScreenshotsTab(Store &store, Net net, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_http(net.http), m_opener(opener), m_load(store, net)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;

    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new PageHeader(tx("Görselleri karşılaştır")));
    m_chips = new QWidget;
    m_chips->setObjectName(QStringLiteral("chipsBox"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_chips->setSizePolicy(policy);
    m_chipFlow = new FlowLayout(chipSpacing, m_chips);
    column->addWidget(m_chips);
    page->addSection(header);

    auto *spinnerBox = new QWidget;
    auto *spinnerRow = new QHBoxLayout(spinnerBox);
    spinnerRow->setContentsMargins(spinnerPadding, spinnerPadding, spinnerPadding, spinnerPadding);
    m_spinner = new Spinner;
    m_spinner->setObjectName(QStringLiteral("loadingSpinner"));
    spinnerRow->addWidget(m_spinner, 0, Qt::AlignCenter);
    // The box is hidden rather than the spinner, so that its padding takes no room either. Later
    // code reaches it as the spinner's parentWidget().
    spinnerBox->setVisible(false);
    page->addSection(spinnerBox);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    auto *strips = new QWidget;
    strips->setObjectName(QStringLiteral("stripsBox"));
    m_strips = new QVBoxLayout(strips);
    m_strips->setContentsMargins(0, 0, 0, 0);
    m_strips->setSpacing(16);
    page->addSection(strips);
    layout->addWidget(page);

    connect(&m_load, &ScreenshotLoad::loaded, this, [this](const QList<StoreApp> &apps) {
        m_apps = apps;
        m_loading = false;
        m_spinner->parentWidget()->setVisible(false);
        showStrips();
    });
    connect(&m_load, &ScreenshotLoad::failed, this, [this](const QString &message) {
        m_loading = false;
        m_spinner->parentWidget()->setVisible(false);
        m_failure->setMessage(message);
    });
    connect(&m_store, &Store::changed, this, &ScreenshotsTab::refreshChips);
    // m_picked is still empty here, so the chips start unchecked until the first show.
    refreshChips();
}

// With apps 1, 2, 3, 4, 5 and 5 selected the choice is 1, 2, 3, 5; with 2 selected it is 1, 2, 3,
// since an id already in the list isn't added again. Fewer than three apps give a shorter list.
QList<qint64> ScreenshotsTab::defaultChoice(const QList<TrackedApp> &apps, std::optional<qint64> selected)
{
    QList<qint64> ids;
    for (const TrackedApp &app : apps.mid(0, defaultCount))
        ids.append(app.id);
    if (selected && !ids.contains(*selected))
        ids.append(*selected);
    return ids;
}

// "Foto: Kolaj - Filtre" becomes "Foto": the section before the first separator is taken,
// whichever separator comes first. A name without one is kept whole, apart from the trimming.
QString ScreenshotsTab::shortName(const QString &name)
{
    static const QRegularExpression separators(QStringLiteral("[:\\-\u2013|]"));
    return trimBlanks(name.section(separators, 0, 0));
}

void ScreenshotsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Picks survive hiding and showing the tab. An empty list, either before the first show or
    // after the last chip was switched off, gets the default choice again.
    if (!m_picked.isEmpty())
        return;
    m_picked = defaultChoice(m_store.data().apps, m_store.selectedAppId());
    refreshChips();
    load();
}

void ScreenshotsTab::toggle(qint64 id)
{
    // removeOne() tells whether the id was there, so a single call both tests and removes it. A
    // newly picked app goes to the end.
    if (!m_picked.removeOne(id))
        m_picked.append(id);
    refreshChips();
    load();
}

void ScreenshotsTab::refreshChips()
{
    QList<qint64> shown;
    for (int i = 0; i < m_chipFlow->count(); ++i)
        shown.append(static_cast<AppChip *>(m_chipFlow->itemAt(i)->widget())->appId());
    QList<qint64> tracked;
    for (const TrackedApp &app : m_store.data().apps)
        tracked.append(app.id);
    // Chips are rebuilt only when the tracked ids or their order differ. A click changes neither,
    // so the chip that is sending the signal isn't deleted in the middle of its own handler.
    if (shown != tracked) {
        clear(m_chipFlow);
        for (const TrackedApp &app : m_store.data().apps) {
            auto *chip = new AppChip(m_http, app.id, app.iconURL.value_or(QString()), shortName(app.name));
            connect(chip, &AppChip::clicked, this, [this, id = app.id] { toggle(id); });
            m_chipFlow->addWidget(chip);
        }
    }
    // Runs for kept and new chips alike, as a click changes only the checked state. The casts hold
    // because nothing but AppChip widgets is added to this layout.
    for (int i = 0; i < m_chipFlow->count(); ++i) {
        auto *chip = static_cast<AppChip *>(m_chipFlow->itemAt(i)->widget());
        chip->setChecked(m_picked.contains(chip->appId()));
    }
}

// The loading state is set and the old message cleared before start(), so that an answer finds
// them in place, however soon it comes.
void ScreenshotsTab::load()
{
    // The strips shown so far stay until the new records are in.
    m_loading = true;
    m_spinner->parentWidget()->setVisible(true);
    m_failure->setMessage({});
    m_load.start(m_picked);
}

void ScreenshotsTab::showStrips()
{
    clear(m_strips);
    for (const StoreApp &app : std::as_const(m_apps)) {
        const QStringList shots = app.screenshotUrls.value_or(QStringList());
        auto *row = new QWidget;
        auto *tiles = new QHBoxLayout(row);
        tiles->setContentsMargins(0, 0, 0, 6);
        tiles->setSpacing(tileSpacing);
        for (const QString &address : shots)
            tiles->addWidget(new ScreenshotTile(m_http, m_opener, address));
        // Keeps a few tiles together at the leading edge instead of spreading them over the strip.
        tiles->addStretch(1);
        auto *scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("stripScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidget(row);
        // The height is fixed to fit the row and its always visible scroll bar. With tiles the row
        // is 380 + 6 = 386 pixels high, to which the bar's own height and 2 spare pixels are
        // added.
        scroll->setFixedHeight(row->sizeHint().height() + scroll->horizontalScrollBar()->sizeHint().height() +
                               2);
        auto *card =
            new Card(app.trackName,
                     fill(tx("Görsel: %lld · v%@"), qint64(shots.size()), app.version.value_or(QString())),
                     nullptr, scroll);
        card->setObjectName(QStringLiteral("stripCard"));
        m_strips->addWidget(card);
    }
}

} // namespace Zarvel
