/*
 * Shows store state in one row of small items. The constructor builds the widgets once, connects
 * the store's change signal to refresh() and calls it to fill them; from then on refresh() only
 * changes texts, symbols and visibility. The bar keeps no copy of the state, so each refresh reads
 * the store again. Painting uses the palette alone and does not depend on the store.
 */
#include "status_bar.h"

#include "ui/ds.h"
#include "ui/spinner.h"
#include "ui/symbol_label.h"

#include "core/countries.h"
#include "core/l10n.h"
#include "core/relative_time.h"
#include "core/store.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace Zarvel {

namespace {
constexpr int barHeight = 26;
constexpr int sidePadding = 16;
constexpr int itemSpacing = 16;
constexpr int progressSpacing = 6;
constexpr int symbolSpacing = 4;
constexpr int symbolSize = 11;
constexpr int spinnerSize = 10;

QFont caption()
{
    return DS::font(DS::TextStyle::Caption);
}

// A symbol and its title, side by side.
QWidget *symbolItem(SymbolLabel *symbol, QLabel *title, QWidget *parent)
{
    // Both widgets become children of the new item, which then owns them, so hiding or deleting
    // the item takes symbol and title along. The caller may pass them without a parent or with
    // another one.
    auto *item = new QWidget(parent);
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(symbolSpacing);
    symbol->setParent(item);
    title->setParent(item);
    row->addWidget(symbol);
    row->addWidget(title);
    return item;
}
} // namespace

// The spinner and symbols start without a parent and the labels under the bar; the layouts built
// below move them into their rows, so ownership ends with the widget that holds each row.
StatusBar::StatusBar(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store), m_progress(new QWidget(this)), m_spinner(new Spinner(spinnerSize)),
      m_progressLabel(DS::plainLabel(QStringLiteral("progressLabel"), caption(), this)),
      m_lastRefreshSymbol(new SymbolLabel({}, symbolSize)),
      m_lastRefreshLabel(DS::plainLabel(QStringLiteral("lastRefreshLabel"), caption(), this)),
      m_countryLabel(DS::plainLabel(QStringLiteral("countryLabel"), caption(), this)),
      m_keywordsLabel(DS::plainLabel(QStringLiteral("keywordsLabel"), caption(), this)),
      m_storageSymbol(new SymbolLabel({}, symbolSize)),
      m_storageLabel(DS::plainLabel(QStringLiteral("storageLabel"), caption(), this)),
      m_saveWarning(DS::plainLabel(QStringLiteral("saveWarningLabel"), caption(), this))
{
    setFixedHeight(barHeight);
    DS::setForeground(this, DS::secondary());

    m_progress->setObjectName(QStringLiteral("progressRow"));
    m_spinner->setObjectName(QStringLiteral("progressSpinner"));
    auto *progressRow = new QHBoxLayout(m_progress);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressRow->setSpacing(progressSpacing);
    progressRow->addWidget(m_spinner);
    progressRow->addWidget(m_progressLabel);

    m_lastRefreshSymbol->setObjectName(QStringLiteral("lastRefreshSymbol"));
    // The wrapping item is kept as a member because refresh() hides symbol and label together
    // through it. The country, keyword and storage items stay visible, so theirs are not kept.
    m_lastRefresh = symbolItem(m_lastRefreshSymbol, m_lastRefreshLabel, this);
    m_storageSymbol->setObjectName(QStringLiteral("storageSymbol"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(sidePadding, 0, sidePadding, 0);
    row->setSpacing(itemSpacing);
    row->addWidget(m_progress);
    row->addWidget(m_lastRefresh);
    m_saveWarning->setText(tx("Veriler kaydedilemedi"));
    // The warning gets a colour of its own, apart from the secondary one set on the bar.
    DS::setForeground(m_saveWarning, DS::down());
    row->addWidget(m_saveWarning);
    // The stretch takes the free width, which pushes the items added after it to the right edge.
    row->addStretch(1);
    row->addWidget(symbolItem(new SymbolLabel(QStringLiteral("globe"), symbolSize), m_countryLabel, this));
    row->addWidget(symbolItem(new SymbolLabel(QStringLiteral("text.magnifyingglass"), symbolSize),
                              m_keywordsLabel, this));
    row->addWidget(symbolItem(m_storageSymbol, m_storageLabel, this));

    connect(&store, &Store::changed, this, &StatusBar::refresh);
    // The signal reports later changes only, so this first call fills the labels for the state the
    // store already has.
    refresh();
}

void StatusBar::refresh()
{
    const bool refreshing = m_store.refreshing();
    m_progress->setVisible(refreshing);
    // The two items exclude each other: the progress takes the place of the last refresh time
    // while a refresh runs.
    m_lastRefresh->setVisible(!refreshing);
    m_saveWarning->setVisible(m_store.saveFailed());
    // The reason in the system's words, for whoever has to mend the folder or the disk.
    m_saveWarning->setToolTip(m_store.saveError());
    m_saveWarning->setAccessibleDescription(m_store.saveError());
    m_progressLabel->setText(m_store.progress());
    if (const std::optional<Date> last = m_store.data().lastRefresh) {
        m_lastRefreshSymbol->setSymbol(QStringLiteral("checkmark.circle"));
        // The age is measured against the store's own clock and worked out here, so the text moves
        // on only when the store reports a change.
        m_lastRefreshLabel->setText(
            fill(tx("Son yenileme: %@"), relativeTime(last->toDateTime(), m_store.now())));
    } else {
        m_lastRefreshSymbol->setSymbol(QStringLiteral("clock"));
        m_lastRefreshLabel->setText(tx("Henüz yenilenmedi"));
    }

    m_countryLabel->setText(countryName(m_store.country()));
    m_keywordsLabel->setText(fill(tx("Kelime: %lld"), qint64(m_store.visibleKeywords().size())));
    const bool iCloud = m_store.useICloud();
    m_storageSymbol->setSymbol(iCloud ? QStringLiteral("icloud") : QStringLiteral("internaldrive"));
    m_storageLabel->setText(iCloud ? tx("iCloud") : tx("Yerel"));
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    // The top border comes after the fill, which would otherwise cover it.
    painter.drawLine(0, 0, width(), 0);
}

} // namespace Zarvel
