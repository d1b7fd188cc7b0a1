/*
 * Turns the store record of the selected app into an audit page: a total score, a chip for each
 * audit area and a list of checks with the points each could add. load() decides whether the
 * record must be looked up again, the lookup's signals deliver a record or a message, and
 * refresh() redraws from m_info, m_filter and the store. Changes to that state are followed by
 * refresh(), which is the one place that fills in figures and rows.
 */
#include "aso_score_tab.h"

#include "area_chip.h"
#include "audit_fix.h"
#include "core/l10n.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/card_row.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/hover_tip.h"
#include "ui/page.h"
#include "ui/spinner.h"
#include "ui/surface.h"
#include "ui/symbol_label.h"
#include "widgets/score_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
// Both bounds are inclusive: 75 gets the best verdict, 74 and 50 the middle one, 49 the lowest.
constexpr int goodScore = 75;
constexpr int fairScore = 50;
constexpr int ringSize = 132;
constexpr int ringLine = 14;
constexpr qreal chipMinimum = 210;
constexpr qreal chipSpacing = 12;
constexpr int loadingPadding = 40;
constexpr int headerPadding = 24;
constexpr int statusSymbolSize = 18;

QString statusSymbol(ASOAudit::Status status)
{
    switch (status) {
    case ASOAudit::Status::pass:
        return QStringLiteral("checkmark.circle.fill");
    case ASOAudit::Status::warn:
        return QStringLiteral("exclamationmark.circle.fill");
    // Leaves the switch to share the final return, which therefore also covers a value outside the
    // enum.
    case ASOAudit::Status::fail:
        break;
    }
    return QStringLiteral("xmark.circle.fill");
}

// Keep in step with statusSymbol(): checkRow() uses both for the same icon.
QColor statusColor(ASOAudit::Status status)
{
    switch (status) {
    case ASOAudit::Status::pass:
        return DS::up();
    case ASOAudit::Status::warn:
        return DS::caution();
    case ASOAudit::Status::fail:
        break;
    }
    return DS::down();
}

} // namespace

ASOScoreTab::ASOScoreTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_lookup(store, net)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    page->setObjectName(QStringLiteral("asoPage"));
    layout->addWidget(page);

    m_loading = new QWidget;
    m_loading->setObjectName(QStringLiteral("loadingView"));
    auto *loadingRow = new QHBoxLayout(m_loading);
    loadingRow->setContentsMargins(loadingPadding, loadingPadding, loadingPadding, loadingPadding);
    loadingRow->addStretch(1);
    auto *spinner = new Spinner;
    spinner->setAccessibleName(tx("App Store sayfası okunuyor…"));
    loadingRow->addWidget(spinner);
    auto *loadingText = new QLabel(tx("App Store sayfası okunuyor…"));
    loadingText->setObjectName(QStringLiteral("loadingLabel"));
    DS::setForeground(loadingText, DS::secondary());
    loadingRow->addWidget(loadingText);
    loadingRow->addStretch(1);
    page->addSection(m_loading);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    m_shown = new QWidget;
    m_shown->setObjectName(QStringLiteral("scoreView"));
    auto *blocks = new QVBoxLayout(m_shown);
    blocks->setContentsMargins(0, 0, 0, 0);
    blocks->setSpacing(16);
    blocks->addWidget(buildHeader());

    auto *chips = new CardRow(chipMinimum, chipSpacing);
    chips->setObjectName(QStringLiteral("areaChips"));
    // The chips are appended in the order of allAreas(). refresh() pairs chips and areas by index,
    // so the two orders must stay the same.
    for (ASOAudit::Area area : ASOAudit::allAreas()) {
        auto *chip = new AreaChip(ASOAudit::name(area));
        chip->setObjectName(QStringLiteral("areaChip"));
        // Listens to clicked and not toggled, because refresh() sets the checked states itself and
        // toggled would then call chooseArea() again.
        connect(chip, &AreaChip::clicked, this, [this, area] { chooseArea(area); });
        m_chips.append(chip);
        chips->addCard(chip);
    }
    blocks->addWidget(chips);

    auto *rows = new QWidget;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    m_list = new Card(tx("Bütün kontroller"), tx("En çok puan getirenler üstte"), nullptr, rows);
    m_list->setObjectName(QStringLiteral("checksCard"));
    blocks->addWidget(m_list);

    auto *footer =
        new QLabel(tx("Skor, Apple'ın açık verisine ve Zarvel'in kurallarına dayanır. Apple'ın gerçek "
                      "sıralama algoritması gizlidir."));
    footer->setObjectName(QStringLiteral("footerLabel"));
    footer->setWordWrap(true);
    footer->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(footer, DS::secondary());
    blocks->addWidget(footer);
    page->addSection(m_shown);

    connect(&m_lookup, &SelectedAppLookup::found, this, [this](const std::optional<StoreApp> &record) {
        // A failed lookup stays on the loading line.
        m_info = record;
        refresh();
    });
    connect(&m_lookup, &SelectedAppLookup::failed, this, [this](const QString &message) {
        // The message goes in before refresh(), which hides the loading line once this text is no
        // longer empty.
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::changed, this, &ASOScoreTab::load);
    // Comes last, because refresh() touches the ring, chips and list built above, and a lookup
    // reports through the connections just made.
    load();
}

// Also sets m_ring, m_verdict and m_passed, so it must run before the first refresh() that has a
// record.
QWidget *ASOScoreTab::buildHeader()
{
    auto *header = new Surface(headerPadding);
    header->setObjectName(QStringLiteral("scoreHeader"));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    m_ring = new ScoreRing(0, ringSize, ringLine);
    m_ring->setObjectName(QStringLiteral("scoreRing"));
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *overline = new QLabel(tx("ASO skoru"));
    QFont overlineFont = DS::font(DS::TextStyle::Subheadline);
    overlineFont.setWeight(QFont::Medium);
    overline->setFont(overlineFont);
    DS::setForeground(overline, DS::secondary());
    m_verdict = new QLabel;
    m_verdict->setObjectName(QStringLiteral("verdictLabel"));
    m_verdict->setFont(DS::boldFont(DS::TextStyle::Title2));
    m_passed = new QLabel;
    m_passed->setObjectName(QStringLiteral("passedLabel"));
    m_passed->setWordWrap(true);
    DS::setForeground(m_passed, DS::secondary());
    column->addWidget(overline);
    column->addWidget(m_verdict);
    column->addWidget(m_passed);
    row->addWidget(texts, 1, Qt::AlignVCenter);
    header->body()->addLayout(row);
    return header;
}

// Gives the part of a check's weight not yet earned, as points out of 100. With weight 10, factor
// 0.5 and weights summing to 80, that is 10 * 0.5 / 80 * 100 = 6.25, shown as 6. The conversion
// drops the fraction, so a gain below one point becomes 0.
int ASOScoreTab::gain(const ASOAudit::Check &check, const ASOAudit &audit)
{
    double sum = 0;
    for (const ASOAudit::Check &each : audit.checks)
        sum += each.weight;
    // An audit with no checks, or only weightless ones, has nothing to divide by, and the result
    // could not be converted to int.
    if (sum == 0)
        return 0;
    return int(check.weight * (1 - ASOAudit::factor(check.status)) / sum * 100);
}

QString ASOScoreTab::verdict(int score)
{
    if (score >= goodScore)
        return tx("App Store sayfan iyi durumda");
    if (score >= fairScore)
        return tx("İyi, ama gelişecek yer var");
    return tx("Önemli eksikler var");
}

void ASOScoreTab::load()
{
    // Any store change redraws; only a new app or country looks the record up again.
    const bool stale = m_lookup.stale();
    // Drops the previous app's record and message first, so that refresh() shows the loading line
    // and not a score that belongs to another app or country.
    if (stale) {
        m_info.reset();
        m_failure->setMessage({});
    }
    // Runs even when nothing is stale, since the audit reads the store too. For a stale record it
    // draws the cleared page before the lookup starts, and the lookup's signals refresh again
    // later.
    refresh();
    if (stale)
        m_lookup.start();
}

// Choosing the area that is already the filter clears it, so a second click brings back the full
// list. The click has by then toggled only its own chip; refresh() sets all of them from m_filter,
// which unchecks the one chosen before.
void ASOScoreTab::chooseArea(ASOAudit::Area area)
{
    m_filter = m_filter == area ? std::nullopt : std::optional(area);
    refresh();
}

// Visibility and chip marks are brought up to date in any case. Everything after the early return
// needs a record, and without one the hidden score view keeps its old contents.
void ASOScoreTab::refresh()
{
    // A record or a failure message is enough to end the loading state.
    m_loading->setVisible(!m_info && m_failure->text().isEmpty());
    m_shown->setVisible(m_info.has_value());
    const QList<ASOAudit::Area> areas = ASOAudit::allAreas();
    // An empty filter equals no area, so every chip is unchecked when the whole list is shown.
    for (qsizetype index = 0; index < m_chips.size(); ++index)
        m_chips.at(index)->setChecked(m_filter == areas.at(index));
    if (!m_info)
        return;

    const ASOAudit audit = ASOAudit::run(*m_info, m_store);
    const int score = audit.score();
    m_ring->setScore(score);
    m_verdict->setText(verdict(score));
    // Warnings count as not passed, here and in the open counts of the chips below.
    const qint64 passed =
        std::count_if(audit.checks.cbegin(), audit.checks.cend(),
                      [](const ASOAudit::Check &c) { return c.status == ASOAudit::Status::pass; });
    m_passed->setText(fill(tx("Geçen kontrol: %lld/%lld. Aşağıdaki işleri sırayla yaparsan skor yükselir."),
                           passed, qint64(audit.checks.size())));
    // The chips take their figures from the whole audit, so choosing a filter does not change
    // them.
    for (qsizetype index = 0; index < m_chips.size(); ++index) {
        const ASOAudit::Area area = areas.at(index);
        const qint64 open =
            std::count_if(audit.checks.cbegin(), audit.checks.cend(), [area](const ASOAudit::Check &c) {
                return c.area == area && c.status != ASOAudit::Status::pass;
            });
        m_chips.at(index)->setFigures(audit.score(area), open);
    }

    // Filters before ordering, so pageOrder() receives only the checks that will be listed.
    QList<ASOAudit::Check> checks;
    for (const ASOAudit::Check &check : audit.checks)
        if (!m_filter || check.area == *m_filter)
            checks.append(check);
    checks = ASOAudit::pageOrder(checks);
    m_list->setTitle(m_filter ? ASOAudit::name(*m_filter) : tx("Bütün kontroller"));
    // The rows are thrown away and built again on each refresh, so no pointer to a row or its
    // parts may be kept between calls.
    QLayout *rows = m_list->content()->layout();
    clearLayout(rows);
    for (qsizetype index = 0; index < checks.size(); ++index) {
        // Hands over the whole audit and not the filtered list, so that a check shows the same
        // gain with or without a filter.
        rows->addWidget(checkRow(checks.at(index), audit));
        // Puts dividers between rows only: three checks get two dividers, a single check none.
        if (index + 1 < checks.size()) {
            auto *divider = new Divider;
            divider->setObjectName(QStringLiteral("rowDivider"));
            rows->addWidget(divider);
        }
    }
}

// Builds one row without a parent, which the list's layout then takes over. A passed check gets
// its icon and texts; the gain and the button appear only on a check that is still open.
QWidget *ASOScoreTab::checkRow(const ASOAudit::Check &check, const ASOAudit &audit)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("checkRow"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(12);
    auto *icon = new SymbolLabel(statusSymbol(check.status), statusSymbolSize);
    icon->setObjectName(QStringLiteral("statusSymbol"));
    DS::setForeground(icon, statusColor(check.status));
    layout->addWidget(icon, 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    auto *titleLine = new QHBoxLayout;
    QLabel *title = DS::plainLabel(QStringLiteral("checkTitleLabel"), check.title);
    QFont semibold = title->font();
    semibold.setWeight(QFont::DemiBold);
    title->setFont(semibold);
    QLabel *area = DS::plainLabel(QStringLiteral("checkAreaLabel"), ASOAudit::name(check.area));
    area->setFont(DS::font(DS::TextStyle::Caption));
    DS::setForeground(area, DS::secondary());
    titleLine->addWidget(title, 0, Qt::AlignBaseline);
    titleLine->addWidget(area, 0, Qt::AlignBaseline);
    titleLine->addStretch(1);
    text->addLayout(titleLine);
    QLabel *detail = DS::plainLabel(QStringLiteral("checkDetailLabel"), check.detail);
    detail->setFont(DS::font(DS::TextStyle::Callout));
    detail->setWordWrap(true);
    DS::setForeground(detail, DS::secondary());
    text->addWidget(detail);
    // The advice depends only on the check carrying one, not on its status.
    if (check.fix) {
        QLabel *fix = DS::plainLabel(QStringLiteral("checkFixLabel"), *check.fix);
        fix->setFont(DS::font(DS::TextStyle::Callout));
        fix->setWordWrap(true);
        text->addWidget(fix);
    }
    layout->addLayout(text, 1);

    if (check.status != ASOAudit::Status::pass) {
        QLabel *gainLabel = DS::plainLabel(QStringLiteral("gainLabel"),
                                           QStringLiteral("+") + QString::number(gain(check, audit)));
        gainLabel->setFont(DS::monospacedDigits(DS::boldFont(DS::TextStyle::Caption)));
        DS::setForeground(gainLabel, DS::up());
        hint(gainLabel, tx("Bu kontrol geçerse skorun bu kadar artar"));
        layout->addWidget(gainLabel, 0, Qt::AlignTop);
        // A check that names no place to go still shows its gain, but gets no button.
        if (check.go) {
            auto *fixButton = new QPushButton(tx("Düzelt"));
            fixButton->setObjectName(QStringLiteral("fixButton"));
            // Worked out now and captured by value, because check refers to an element of a list
            // local to refresh(), which no longer exists when the button is clicked.
            const AppSection section = sectionFor(*check.go);
            connect(fixButton, &QPushButton::clicked, this,
                    [this, section] { Q_EMIT sectionRequested(section); });
            layout->addWidget(fixButton, 0, Qt::AlignTop);
        }
    }
    return row;
}

} // namespace Zarvel
