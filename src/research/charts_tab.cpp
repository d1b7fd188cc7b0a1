/*
 * Shows the selected app's latest chart positions in cards and its category history as a chart,
 * and runs the checks behind them. m_autoCheck starts by itself for an app and country without
 * points, while m_buttonCheck belongs to the caller and runs on the button. Both report to
 * checked() and failed(), and refresh() then reads everything again from the store. m_checkedKey
 * is the key autoCheck() last handled and m_checkingKey the one the latest check was started for;
 * comparing the latter with key() tells whether a result still concerns the page.
 */
#include "charts_tab.h"

#include "category_chart.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/spinner.h"
#include "ui/stat_card.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int chartHeight = 260;
constexpr int emptyHeight = 220;

QString position(const std::optional<ChartPoint> &point, bool category)
{
    const std::optional<qint64> rank =
        point ? (category ? point->categoryRank : point->overallRank) : std::nullopt;
    return Ranks::text(rank);
}
} // namespace

// buttonCheck is kept by reference and must outlive the tab, whereas the automatic checker is a
// member. refresh() and autoCheck() come last because they use the widgets built here.
ChartsTab::ChartsTab(Store &store, Net net, ChartCheck &buttonCheck, QWidget *parent)
    : QWidget(parent), m_store(store), m_autoCheck(store, net), m_buttonCheck(buttonCheck)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    const QColor accent = palette().color(QPalette::Highlight);
    auto *stats = new CardRow(170, 12);
    m_category = new StatCard(QStringLiteral("list.number"), tx("Kategori"), {}, {}, accent);
    m_category->setObjectName(QStringLiteral("categoryCard"));
    m_overall = new StatCard(QStringLiteral("globe"), tx("Genel liste"), {}, {}, accent);
    m_overall->setObjectName(QStringLiteral("overallCard"));
    m_last = new StatCard(QStringLiteral("clock"), tx("Son kontrol"), {}, {}, accent);
    m_last->setObjectName(QStringLiteral("lastCheckCard"));
    stats->addCard(m_category);
    stats->addCard(m_overall);
    stats->addCard(m_last);
    page->addSection(stats);

    // Spinner and button share this corner of the card; refresh() shows one or the other depending
    // on loading().
    auto *trailing = new QWidget;
    auto *trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    m_checkSpinner = new Spinner;
    trailingRow->addWidget(m_checkSpinner);
    m_checkButton = new QPushButton(tx("Kontrol et"));
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    Icons::apply(m_checkButton, QStringLiteral("arrow.clockwise"), DS::primary());
    connect(m_checkButton, &QPushButton::clicked, this, [this] { check(); });
    trailingRow->addWidget(m_checkButton);

    // refresh() selects pages by number, 0 for the empty text and 1 for the chart, so the order in
    // which they are added must stay.
    m_body = new QStackedWidget;
    auto *empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyChart"));
    empty->setMinimumHeight(emptyHeight);
    auto *emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(6);
    emptyColumn->addStretch(1);
    auto *symbol = new SymbolLabel(QStringLiteral("chart.line.downtrend.xyaxis"), 34);
    DS::setForeground(symbol, DS::tertiary());
    emptyColumn->addWidget(symbol, 0, Qt::AlignHCenter);
    auto *emptyText = new QLabel(tx("Uygulama bu ülkede kategorisinde ilk 200'de değil."));
    emptyText->setWordWrap(true);
    emptyText->setAlignment(Qt::AlignCenter);
    DS::setForeground(emptyText, DS::secondary());
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch(1);
    m_body->addWidget(empty);
    m_chart = new CategoryChart;
    m_chart->setFixedHeight(chartHeight);
    m_body->addWidget(m_chart);
    m_historyCard = new Card(tx("Kategori sırası geçmişi"),
                             tx("Top Charts ilk 200 · günde bir kez kaydedilir"), trailing, m_body);
    page->addSection(m_historyCard);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    auto *note =
        new QLabel(tx("Ücretsiz uygulamalar ücretsiz listede, ücretli olanlar ücretli listede aranır."));
    note->setWordWrap(true);
    note->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(note, DS::secondary());
    page->addSection(note);

    connect(&m_autoCheck, &ChartCheck::finished, this, &ChartsTab::checked);
    connect(&m_buttonCheck, &ChartCheck::finished, this, &ChartsTab::checked);
    connect(&m_autoCheck, &ChartCheck::failed, this, &ChartsTab::failed);
    connect(&m_buttonCheck, &ChartCheck::failed, this, &ChartsTab::failed);
    connect(&m_store, &Store::changed, this, &ChartsTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &ChartsTab::autoCheck);
    connect(&m_store, &Store::countryChanged, this, &ChartsTab::autoCheck);
    refresh();
    autoCheck();
}

// Keeps the stored order, which refresh() relies on when it takes the last point as the latest.
// Without a selected app it looks up id 0.
QList<ChartPoint> ChartsTab::points() const
{
    const auto &charts = m_store.data().charts;
    if (!charts)
        return {};
    QList<ChartPoint> kept;
    for (const ChartPoint &point : charts->value(m_store.selectedAppId().value_or(0))) {
        if (point.country == m_store.country())
            kept.append(point);
    }
    return kept;
}

// Identifies what the page shows by app and country together: id 123 in "us" gives "123us", and no
// app gives "0us".
QString ChartsTab::key() const
{
    return QString::number(m_store.selectedAppId().value_or(0)) + m_store.country();
}

void ChartsTab::autoCheck()
{
    // Both the app and the country signal lead here; once a key has been handled, further signals
    // for it do nothing.
    if (key() == m_checkedKey)
        return;
    m_checkedKey = key();
    // The check of the key before ends with it, and so does what it said.
    m_autoCheck.stop();
    m_failure->setMessage({});
    refresh();
    // An app and country that already have points are not checked automatically. If a button check
    // is still running, check() returns at once and checked() makes up for it later.
    if (points().isEmpty())
        check(m_autoCheck);
}

void ChartsTab::check()
{
    check(m_buttonCheck);
}

// Starts nothing without an app or while a check is running, so the two checkers do not overlap.
void ChartsTab::check(ChartCheck &checker)
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app || loading())
        return;
    // Set before start(), so that a signal sent from inside it is compared with the right key.
    // refresh() follows start() to pick up the new loading() state.
    m_checkingKey = key();
    m_failure->setMessage({});
    checker.start(*app);
    refresh();
}

void ChartsTab::failed(const QString &message)
{
    // A failure of the key before is no longer this page's to show.
    if (key() == m_checkingKey)
        m_failure->setMessage(message);
    // A check started from here clears the failure line, but only when the key has changed, and
    // then no message was set above.
    checked();
}

// If a check for "123us" ends after a switch to "tr", the key is "123tr" and, without points, an
// automatic check starts. When that one ends the keys are equal, so a country with no result does
// not cause an endless round of checks.
void ChartsTab::checked()
{
    refresh();
    // The app or country changed while a check ran: the automatic check it held back.
    if (key() != m_checkingKey && points().isEmpty())
        check(m_autoCheck);
}

// The cards use the last point even when it has no rank, while the chart takes only points with a
// possible category rank. An app with just an overall rank therefore fills its card but leaves the
// chart page empty.
void ChartsTab::refresh()
{
    const QList<ChartPoint> all = points();
    const std::optional<ChartPoint> latest =
        all.isEmpty() ? std::nullopt : std::optional<ChartPoint>(all.last());
    m_category->setTitle(latest ? fill(tx("Kategori · %@"), latest->genre) : tx("Kategori"));
    m_category->setValue(position(latest, true));
    m_overall->setValue(position(latest, false));
    m_last->setValue(latest ? relativeTime(latest->date.toDateTime(), m_store.now()) : QStringLiteral("-"));
    m_checkButton->setEnabled(!loading());
    m_checkButton->setVisible(!loading());
    m_checkSpinner->setVisible(loading());

    // A position no list holds (below 1, past its length) is read as none.
    QList<ChartPoint> plotted;
    std::copy_if(all.cbegin(), all.cend(), std::back_inserter(plotted), [](const ChartPoint &point) {
        return point.categoryRank && Ranks::possible(*point.categoryRank);
    });
    // setData() would leave the former drawing in place for an empty list, so the page is switched
    // to the empty text instead.
    if (plotted.isEmpty()) {
        m_body->setCurrentIndex(0);
        return;
    }
    // The chart gets its data before its page is shown, so the drawing of an earlier app does not
    // appear first.
    m_chart->setData(plotted, m_store.versionMarks({m_store.selectedAppId().value_or(0)}));
    m_body->setCurrentIndex(1);
}

} // namespace Zarvel
