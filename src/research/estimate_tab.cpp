/*
 * Shows how often the selected app is downloaded in the store's country, with its revenue note and
 * the method used. A lookup delivers the app's record; refresh() joins it with the stored
 * snapshots and the newest chart position, and Insights::estimate() turns them into the figures on
 * the cards. load() drops the old record and starts a lookup, whose found and failed signals both
 * end in refresh(). A change of app or country loads again only when the lookup is stale, while
 * other store changes just recompute from the record at hand.
 */
#include "estimate_tab.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "services/insights.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"
#include "ui/stat_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr int spinnerPadding = 40;

// Plain text keeps any markup in the estimate's notes literal, and word wrap lets a long note grow
// downwards.
QLabel *secondaryText(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    DS::setForeground(label, DS::secondary());
    return label;
}

// Each end is shortened on its own, so equal bounds still show as two numbers.
QString range(qint64 low, qint64 high)
{
    return compact(low) + u'-' + compact(high);
}
} // namespace

// Walks backwards, so the list must run from oldest to newest. The first point of the country ends
// the search whatever rank it holds. With points TR 50, US 7, TR 80 the answer for TR is 80.
// Without charts the list is empty and the result is nullopt.
std::optional<qint64> EstimateTab::overallRank(const AppData &data, qint64 appId, const QString &country)
{
    const QList<ChartPoint> points = data.charts ? data.charts->value(appId) : QList<ChartPoint>{};
    for (auto it = points.crbegin(); it != points.crend(); ++it) {
        if (it->country == country)
            return it->overallRank;
    }
    return std::nullopt;
}

EstimateTab::EstimateTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_lookup(store, net)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    m_busy = new QWidget;
    auto *busyRow = new QHBoxLayout(m_busy);
    busyRow->setContentsMargins(spinnerPadding, spinnerPadding, spinnerPadding, spinnerPadding);
    busyRow->addWidget(new Spinner, 0, Qt::AlignCenter);
    page->addSection(m_busy);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(
        new PageHeader(tx("İndirme tahmini"), tx("Kaba tahmin. Gerçek sayı 3 kata kadar farklı olabilir.")));
    const QColor accent = palette().color(QPalette::Highlight);
    auto *cards = new CardRow(170, 12);
    m_total = new StatCard(QStringLiteral("arrow.down.circle.fill"), {}, {}, {}, accent);
    m_total->setObjectName(QStringLiteral("totalCard"));
    m_daily = new StatCard(QStringLiteral("calendar"), tx("Günlük indirme"), {}, {}, accent);
    m_daily->setObjectName(QStringLiteral("dailyCard"));
    m_ratings = new StatCard(QStringLiteral("star.fill"), tx("Puan sayısı"), {}, {}, accent);
    m_ratings->setObjectName(QStringLiteral("ratingsCard"));
    cards->addCard(m_total);
    cards->addCard(m_daily);
    cards->addCard(m_ratings);
    column->addWidget(cards);
    m_revenue = secondaryText(QStringLiteral("revenueLabel"));
    column->addWidget(new Card(tx("Gelir"), m_revenue));
    m_method = secondaryText(QStringLiteral("methodLabel"));
    m_method->setFont(DS::font(DS::TextStyle::Callout));
    column->addWidget(new Card(tx("Nasıl hesaplandı"), m_method));
    page->addSection(m_content);

    connect(&m_lookup, &SelectedAppLookup::found, this, [this](const std::optional<StoreApp> &record) {
        // Without a record the page keeps waiting until the app or the country changes.
        m_app = record;
        refresh();
    });
    connect(&m_lookup, &SelectedAppLookup::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::selectedAppChanged, this, &EstimateTab::reloadIfKeyChanged);
    connect(&m_store, &Store::countryChanged, this, &EstimateTab::reloadIfKeyChanged);
    // New snapshots or chart points change the estimate without a new lookup.
    connect(&m_store, &Store::changed, this, &EstimateTab::refresh);
    // Comes last because refresh(), called from load(), touches the widgets built above.
    load();
}

void EstimateTab::reloadIfKeyChanged()
{
    if (m_lookup.stale())
        load();
}

// The record and the message are cleared before refresh(), so the old figures hide at once and the
// spinner shows. The lookup starts last, so the resets cannot wipe anything it reports.
void EstimateTab::load()
{
    m_app.reset();
    m_failure->setMessage({});
    refresh();
    m_lookup.start();
}

void EstimateTab::refresh()
{
    const std::optional<qint64> id = m_store.selectedAppId();
    // Both are needed: the selection can be emptied while a record is still held.
    const bool ready = m_app && id;
    // A failure message ends the wait, so the spinner gives way to it.
    m_busy->setVisible(!ready && m_failure->text().isEmpty());
    m_content->setVisible(ready);
    if (!ready)
        return;
    const AppData &appData = m_store.data();
    const QList<MetaSnapshot> snapshots =
        appData.snapshots ? appData.snapshots->value(*id) : QList<MetaSnapshot>{};
    const Insights::Estimate estimate = Insights::estimate(
        *m_app, snapshots, overallRank(appData, *id, m_store.country()), m_store.country());
    m_total->setTitle(fill(tx("Toplam indirme · %@"), m_store.country().toUpper()));
    // A lower bound of zero shows "-" even if the upper one is positive.
    m_total->setValue(estimate.lifetimeLow == 0 ? QStringLiteral("-")
                                                : range(estimate.lifetimeLow, estimate.lifetimeHigh));
    if (estimate.dailyLow && estimate.dailyHigh) {
        m_daily->setValue(range(*estimate.dailyLow, *estimate.dailyHigh));
        // The card is reused, so the note of an earlier refresh without data has to be cleared.
        m_daily->setNote({});
    } else {
        m_daily->setValue(tx("Veri yok"));
        m_daily->setNote(tx("En az 2 günlük kayıt ya da genel listede yer gerekir."));
    }
    m_ratings->setValue(compact(m_app->userRatingCount.value_or(0)));
    m_revenue->setText(estimate.revenueNote);
    m_method->setText(estimate.method);
}

} // namespace Zarvel
