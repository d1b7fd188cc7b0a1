/*
 * Compares stored top-ten snapshots and shows the outcome in two cards. New entrants across the
 * visible keywords are measured against a baseline about a week back, while the chosen keyword's
 * moves and losses are measured against the snapshot just before the latest. Both read the store's
 * lists by term and country, and both rely on the lists running oldest first. Store signals and
 * setTerm() lead to refresh(), which refills the picker and rebuilds the card contents; m_term is
 * the one piece of state the tab keeps itself.
 */
#include "top10_history_tab.h"

#include "core/l10n.h"
#include "core/store.h"
#include "services/shortcuts.h"
#include "ui/badge.h"
#include "ui/card.h"
#include "ui/change_badge.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/divider.h"
#include "ui/ds.h"
#include "ui/eliding_combo_box.h"
#include "ui/empty_card.h"
#include "ui/page.h"
#include "ui/page_header.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
// Six days in seconds: 6 * 86400.
constexpr double baselineGap = 518400;
constexpr int pickerWidth = 220;
constexpr qsizetype shownRisers = 10;
constexpr int positionWidth = 22;

// A hand-edited file may hold fewer names than ids: the id stands in.
QString nameAt(const Top10Snap &snap, qsizetype index)
{
    return index < snap.names.size() ? snap.names[index] : QString::number(snap.ids[index]);
}

// The body must already have a layout; the constructor gives one to both card bodies.
void replace(QWidget *body, QWidget *content)
{
    clearLayout(body->layout());
    body->layout()->addWidget(content);
}

// A name on one line: a long one ends in an ellipsis and reads whole in its tooltip.
ClampedLabel *oneLine(const QString &objectName, const QString &text)
{
    auto *label = new ClampedLabel(text, 1);
    label->setObjectName(objectName);
    label->setToolTip(text);
    return label;
}

QLabel *secondary(const QString &text)
{
    auto *label = new QLabel(text);
    // App names come from outside, so text that looks like markup has to show as typed.
    label->setTextFormat(Qt::PlainText);
    DS::setForeground(label, DS::secondary());
    return label;
}
} // namespace

// Walks from the newest snapshot back and takes the first one below the limit. With days 0, 3, 9
// and 10 the limit is day 4, so day 3 is chosen. With days 4 and 10 nothing is strictly below 4,
// so the first snapshot, day 4, serves.
std::optional<Top10Snap> Top10HistoryTab::baseline(const QList<Top10Snap> &snaps)
{
    if (snaps.size() < 2)
        return std::nullopt;
    const double limit = snaps.last().date.seconds - baselineGap;
    for (auto it = snaps.crbegin(); it != snaps.crend(); ++it) {
        if (it->date.seconds < limit)
            return *it;
    }
    return snaps.first();
}

QList<Top10HistoryTab::Riser> Top10HistoryTab::entrants(const QString &term, const QList<Top10Snap> &snaps,
                                                        std::optional<qint64> selected)
{
    // Without a baseline the result is empty; otherwise a keyword's first snapshot would report
    // its whole list as new.
    const std::optional<Top10Snap> base = baseline(snaps);
    if (!base)
        return {};
    const Top10Snap &last = snaps.last();
    QList<Riser> found;
    for (qsizetype i = 0; i < last.ids.size(); ++i) {
        if (base->ids.contains(last.ids[i]) || (selected && last.ids[i] == *selected))
            continue;
        // Positions count from 1. A latest list of 7, 8, 9 against a baseline of 8, 7 yields app 9
        // at position 3.
        found.append({term, nameAt(last, i), i + 1});
    }
    return found;
}

// With a single snapshot the rows carry neither a new mark nor a change, as there is nothing to
// compare with.
QList<Top10HistoryTab::Entry> Top10HistoryTab::latest(const QList<Top10Snap> &snaps)
{
    if (snaps.isEmpty())
        return {};
    const Top10Snap &last = snaps.last();
    const Top10Snap *previous = snaps.size() > 1 ? &snaps[snaps.size() - 2] : nullptr;
    QList<Entry> rows;
    for (qsizetype i = 0; i < last.ids.size(); ++i) {
        Entry entry{last.ids[i], nameAt(last, i), false, std::nullopt};
        if (previous) {
            // Indexes count from 0 and a climb is positive: from index 4 to index 1 is 5 - 2 = 3,
            // and an unmoved app gets 0. An app absent before is marked new and keeps its change
            // empty.
            const qsizetype before = previous->ids.indexOf(last.ids[i]);
            if (before < 0)
                entry.isNew = true;
            else
                entry.change = (before + 1) - (i + 1);
        }
        rows.append(entry);
    }
    return rows;
}

// Looks at the last two snapshots, not at the baseline, so the names match the moves that latest()
// reports. They keep their former order.
QStringList Top10HistoryTab::dropped(const QList<Top10Snap> &snaps)
{
    if (snaps.size() < 2)
        return {};
    const Top10Snap &last = snaps.last();
    const Top10Snap &previous = snaps[snaps.size() - 2];
    QStringList names;
    for (qsizetype i = 0; i < previous.ids.size(); ++i) {
        if (!last.ids.contains(previous.ids[i]))
            names.append(nameAt(previous, i));
    }
    return names;
}

Top10HistoryTab::Top10HistoryTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    auto *header = new PageHeader(
        tx("İlk 10 geçmişi"),
        tx("Her yenilemede kelimelerin ilk 10'u kaydedilir. Yükselen rakipleri burada erkenden görürsün."));
    m_picker = new ElidingComboBox;
    m_picker->setObjectName(QStringLiteral("termPicker"));
    m_picker->setAccessibleName(tx("Kelime"));
    m_picker->setFixedWidth(pickerWidth);
    // activated fires on a user's choice, not when fillPicker() sets the index, so refilling
    // cannot loop back into setTerm(). Index 0 is the prompt and clears the term.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        setTerm(index <= 0 ? std::nullopt : std::optional<QString>(m_picker->itemData(index).toString()));
    });
    header->addTrailing(m_picker);
    page->addSection(header);

    m_empty = new EmptyCard(QStringLiteral("list.number"), tx("Henüz kayıt yok"),
                            fill(tx("Kayıt ilk yenilemede başlar. Sıraları yenile (%@), yarın tekrar bak."),
                                 Shortcuts::shown(Shortcuts::refreshAll())));
    page->addSection(m_empty);
    m_risersBody = new QWidget;
    // A layout built with a widget as parent installs itself there; replace() depends on it.
    new QVBoxLayout(m_risersBody);
    m_risersBody->layout()->setContentsMargins(0, 0, 0, 0);
    m_risersCard =
        new Card(tx("İlk 10'a yeni girenler"), tx("Son 7 gün · tüm kelimeler"), nullptr, m_risersBody);
    m_risersCard->setObjectName(QStringLiteral("risersCard"));
    page->addSection(m_risersCard);
    m_historyBody = new QWidget;
    new QVBoxLayout(m_historyBody);
    m_historyBody->layout()->setContentsMargins(0, 0, 0, 0);
    m_historyCard = new Card(QString(), QString(), nullptr, m_historyBody);
    m_historyCard->setObjectName(QStringLiteral("historyCard"));
    page->addSection(m_historyCard);

    connect(&m_store, &Store::changed, this, &Top10HistoryTab::refresh);
    connect(&m_store, &Store::selectedAppChanged, this, &Top10HistoryTab::refresh);
    connect(&m_store, &Store::countryChanged, this, &Top10HistoryTab::refresh);
    refresh();
}

// Snapshots are stored under the term, a bar and the country, so the same keyword may have history
// in one country and none in another.
QStringList Top10HistoryTab::keys() const
{
    const auto &top10 = m_store.data().top10;
    if (!top10)
        return {};
    QStringList terms;
    for (const TrackedKeyword &keyword : m_store.visibleKeywords()) {
        if (top10->contains(keyword.term + u'|' + m_store.country()))
            terms.append(keyword.term);
    }
    return terms;
}

QList<Top10Snap> Top10HistoryTab::snaps(const QString &term) const
{
    const auto &top10 = m_store.data().top10;
    // An unknown key gives an empty list, which the callers treat as no history.
    return top10 ? top10->value(term + u'|' + m_store.country()) : QList<Top10Snap>{};
}

// Ordered by keyword, then by position. An app that entered under two keywords is listed twice,
// once for each term.
QList<Top10HistoryTab::Riser> Top10HistoryTab::risers() const
{
    QList<Riser> all;
    for (const QString &term : keys())
        all += entrants(term, snaps(term), m_store.selectedAppId());
    return all;
}

// The term is not checked against keys(); one without snapshots just leaves the history card
// hidden.
void Top10HistoryTab::setTerm(const std::optional<QString> &term)
{
    m_term = term;
    refresh();
}

void Top10HistoryTab::fillPicker()
{
    // Clearing and refilling moves the current index, and the blocker keeps those steps silent
    // until the function returns.
    const QSignalBlocker blocker(m_picker);
    m_picker->clear();
    m_picker->addItem(tx("Kelime seç"));
    for (const QString &term : keys())
        m_picker->addItem(term, term);
    const int index = m_term ? m_picker->findData(*m_term) : 0;
    // findData returns -1 for a term that is not listed now, which becomes 0, the prompt. m_term
    // itself stays, so the term is selected again once it is back in the list.
    m_picker->setCurrentIndex(std::max(index, 0));
}

// Returns a widget without a parent; the caller has to put it into a layout, as refresh() does
// through replace().
QWidget *Top10HistoryTab::historyContent(const QList<Top10Snap> &list) const
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const QList<Entry> rows = latest(list);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto *line = new QHBoxLayout;
        auto *position = secondary(QString::number(i + 1));
        position->setFont(DS::monospacedDigits(position->font()));
        position->setFixedWidth(positionWidth);
        position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(position);
        auto *name = oneLine(QStringLiteral("entryLabel"), rows[i].name);
        if (rows[i].id == m_store.selectedAppId()) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
        line->addWidget(name, 1);
        // A lone snapshot draws no badge at all: a change badge needs a second one to compare
        // with.
        if (rows[i].isNew)
            line->addWidget(new Badge(tx("Yeni"), DS::caution()));
        else if (list.size() > 1)
            line->addWidget(new ChangeBadge(rows[i].change));
        column->addLayout(line);
    }
    const QStringList gone = dropped(list);
    if (!gone.isEmpty()) {
        column->addWidget(new Divider);
        auto *text = secondary(fill(tx("Çıkanlar: %@"), gone.join(QStringLiteral(", "))));
        text->setObjectName(QStringLiteral("droppedLabel"));
        text->setFont(DS::font(DS::TextStyle::Callout));
        text->setWordWrap(true);
        column->addWidget(text);
    }
    return content;
}

void Top10HistoryTab::refresh()
{
    fillPicker();
    const bool none = keys().isEmpty();
    m_empty->setVisible(none);
    m_risersCard->setVisible(!none);
    // Hidden up front and shown again at the very end, so both early returns below leave no stale
    // history on screen.
    m_historyCard->setVisible(false);
    if (none)
        return;

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    const QList<Riser> list = risers();
    if (list.isEmpty())
        column->addWidget(secondary(tx("Son 7 günde yeni giren yok.")));
    // mid() copes with a shorter list, so 4 risers give 4 lines and 25 give the first 10, which
    // favours the earlier keywords.
    for (const Riser &riser : list.mid(0, shownRisers)) {
        auto *line = new QHBoxLayout;
        line->addWidget(oneLine(QStringLiteral("riserLabel"), riser.name), 1);
        auto *term = oneLine(QStringLiteral("riserTermLabel"), riser.term);
        DS::setForeground(term, DS::secondary());
        line->addWidget(term);
        QLabel *position =
            DS::plainLabel(QStringLiteral("riserPositionLabel"), u'#' + QString::number(riser.now));
        position->setFont(DS::monospacedDigits(position->font()));
        line->addWidget(position);
        column->addLayout(line);
    }
    replace(m_risersBody, content);

    const QList<Top10Snap> chosen = m_term ? snaps(*m_term) : QList<Top10Snap>{};
    // A chosen term may have no snapshots after a country change; the risers are already up to
    // date by then.
    if (!m_term || chosen.isEmpty())
        return;
    m_historyCard->setTitle(fill(tx("İlk 10: %@"), *m_term));
    m_historyCard->setSubtitle(fill(tx("Kayıtlı gün: %lld"), qint64(chosen.size())));
    replace(m_historyBody, historyContent(chosen));
    m_historyCard->setVisible(true);
}

} // namespace Zarvel
