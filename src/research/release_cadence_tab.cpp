/*
 * Shows the tracked apps' releases as cards, the most recent release first. load() clears the
 * failure message, redraws and starts the loader; its built signal replaces m_rows, its failed
 * signal sets the message, and both end in refresh(), which rebuilds the cards from m_rows. A
 * country change runs load() again. The static functions hold the arithmetic and the choice of
 * text and colour apart from any widget, and refresh() applies them.
 */
#include "release_cadence_tab.h"

#include "core/l10n.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/clamped_label.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/failure_line.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zarvel {

namespace {
// Sort key standing in for a missing age, in days; it puts such rows last as long as real ages
// stay below it.
constexpr qint64 unknownAge = 9999;
constexpr qint64 freshDays = 15;
constexpr qint64 recentDays = 90;
constexpr int noteLines = 4;
} // namespace

// The dates must run oldest first, since the differences are signed. Days 0, 10 and 25 give gaps
// of 10 and 15, so 25 / 2 = 12.5, cut to 12.
qint64 ReleaseCadenceTab::averageGap(const QList<Date> &dates)
{
    if (dates.size() < 2)
        return 0;
    double sum = 0;
    for (qsizetype i = 1; i < dates.size(); ++i)
        sum += (dates[i].seconds - dates[i - 1].seconds) / 86400;
    return qint64(std::trunc(sum / double(dates.size() - 1)));
}

QList<ReleaseCadenceTab::Row> ReleaseCadenceTab::sorted(const QList<Row> &rows)
{
    QList<Row> copy = rows;
    std::stable_sort(copy.begin(), copy.end(), [](const Row &a, const Row &b) {
        // Ages of 40, none and 3 compare as 40, 9999 and 3, and come out as 3, 40, none.
        return a.lastDays.value_or(unknownAge) < b.lastDays.value_or(unknownAge);
    });
    return copy;
}

QString ReleaseCadenceTab::lastReleaseText(std::optional<qint64> days, const QDateTime &now)
{
    if (!days)
        return QStringLiteral("-");
    if (*days == 0)
        return tx("Bugün");
    // The age is turned back into a moment: 3 days is 259200 seconds before now.
    return relativeTime(now.addSecs(-*days * 86400), now);
}

// The bands meet at 15 and 90 days: 14 is still up, 15 and 90 are caution, and 91 falls to the
// same secondary colour as an unknown age.
QColor ReleaseCadenceTab::lastReleaseColor(std::optional<qint64> days)
{
    if (!days)
        return DS::secondary();
    if (*days < freshDays)
        return DS::up();
    if (*days <= recentDays)
        return DS::caution();
    return DS::secondary();
}

ReleaseCadenceTab::ReleaseCadenceTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_load(store, net)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    page->addSection(
        new PageHeader(tx("Sürüm takvimi"), tx("Rakiplerin ne sıklıkla güncelleme çıkardığını gösterir. "
                                               "Sık güncelleyen rakip çoğu zaman ASO üzerinde de "
                                               "çalışıyordur.")));

    m_spinner = new Spinner;
    page->addSection(m_spinner);
    // A layout aligns only a widget it already holds, so this has to follow addSection.
    page->column()->layout()->setAlignment(m_spinner, Qt::AlignHCenter);
    m_failure = new FailureLine;
    page->addSection(m_failure);
    m_cards = new QWidget;
    m_cards->setObjectName(QStringLiteral("cadenceCards"));
    auto *cards = new QVBoxLayout(m_cards);
    cards->setContentsMargins(0, 0, 0, 0);
    cards->setSpacing(16);
    page->addSection(m_cards);

    // Rows are replaced whole once a build is done; until then the ones before stay.
    connect(&m_load, &ReleaseCadenceLoad::built, this, [this](const QList<Row> &rows) {
        m_rows = rows;
        refresh();
    });
    connect(&m_load, &ReleaseCadenceLoad::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        refresh();
    });
    connect(&m_store, &Store::countryChanged, this, &ReleaseCadenceTab::load);
    // Comes last: load() redraws at once, which needs the spinner, failure line and card holder,
    // and the connections must stand before the loader can report.
    load();
}

void ReleaseCadenceTab::load()
{
    // Cleared before the redraw, or an old failure would keep the spinner hidden during a new
    // first load.
    m_failure->setMessage({});
    refresh();
    m_load.start();
}

void ReleaseCadenceTab::refresh()
{
    // Rows from an earlier build keep the spinner hidden during a reload.
    m_spinner->setVisible(m_rows.isEmpty() && m_failure->text().isEmpty());
    QLayout *cards = m_cards->layout();
    clearLayout(cards);
    for (const Row &row : sorted(m_rows)) {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        QLabel *summary;
        if (row.seen.size() < 2) {
            // One change gives no gap yet: the statistics start at two.
            summary = new QLabel(tx("Takip başladığından beri yeni sürüm çıkmadı."));
            DS::setForeground(summary, DS::secondary());
        } else {
            summary = new QLabel(fill(tx("Görülen sürüm: %lld · Ortalama aralık (gün): %lld"),
                                      qint64(row.seen.size()), averageGap(row.seen)));
        }
        summary->setObjectName(QStringLiteral("summaryLabel"));
        summary->setFont(DS::font(DS::TextStyle::Callout));
        summary->setWordWrap(true);
        column->addWidget(summary);
        if (!row.notes.isEmpty()) {
            // The label breaks lines only at the line separator.
            auto *notes =
                new ClampedLabel(QString(row.notes).replace(u'\n', QChar::LineSeparator), noteLines);
            notes->setObjectName(QStringLiteral("notesLabel"));
            notes->setFont(DS::font(DS::TextStyle::Callout));
            DS::setForeground(notes, DS::secondary());
            column->addWidget(notes);
        }
        auto *age = new QLabel(lastReleaseText(row.lastDays, m_store.now()));
        age->setObjectName(QStringLiteral("ageLabel"));
        age->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Callout)));
        DS::setForeground(age, lastReleaseColor(row.lastDays));
        auto *card = new Card(fill(tx("%@"), row.name), fill(tx("Sürüm %@"), row.version), age, content);
        card->setObjectName(QStringLiteral("cadenceCard"));
        cards->addWidget(card);
    }
}

} // namespace Zarvel
