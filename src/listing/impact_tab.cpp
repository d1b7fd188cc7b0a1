/*
 * Lists the listing changes of the selected app and measures how its keywords' ranks moved around
 * each one. refresh() throws away the cards and rebuilds them from events(); eventCard() asks
 * result() for the numbers and shows either resultView() or a waiting note. The buttons write to
 * the store, and the tab redraws when Store::changed arrives. events() and result() are static and
 * take their data and the current time as arguments, so they do not depend on the widget.
 */
#include "impact_tab.h"

#include "core/date_format.h"
#include "core/l10n.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/clear_layout.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/stat_card.h"
#include "ui/symbol_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zarvel {

namespace {
constexpr double day = 86400;
constexpr double week = 604800;
constexpr double halfDay = 43200;
constexpr int minimumDays = 2;
constexpr int maximumDays = 7;
constexpr double unrankedValue = 201;
constexpr int topCount = 6;
constexpr int statSpacing = 12;

// The mean rank of a keyword in [from, to); an unranked day counts as 201.
std::optional<double> average(const TrackedKeyword &keyword, double from, double to)
{
    double sum = 0;
    int count = 0;
    for (const RankPoint &point : keyword.history) {
        // The start is included and the end is not, so a point exactly at the change falls outside
        // the week before it.
        if (point.date.seconds >= from && point.date.seconds < to) {
            // A missing rank still pulls the mean down the chart: a day at 10 and an unranked day
            // give (10 + 201) / 2 = 105.5. Skipping such days would hide a keyword that dropped
            // out.
            sum += point.rank ? double(*point.rank) : unrankedValue;
            ++count;
        }
    }
    // No points in the window is different from unranked points; the caller leaves such a keyword
    // out.
    if (count == 0)
        return std::nullopt;
    return sum / count;
}

QLabel *secondaryLabel(const QString &name, const QString &text)
{
    QLabel *label = DS::plainLabel(name, text);
    label->setWordWrap(true);
    DS::setForeground(label, DS::secondary());
    return label;
}
} // namespace

ImpactTab::ImpactTab(Store &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;

    auto *header =
        new PageHeader(tx("Değişiklik etki ölçer"),
                       tx("Metin değişikliğinden önceki ve sonraki 7 günün sıralarını karşılaştırır. "
                          "Kelime alanı değişikliği App Store'da görünmez, onu elle işaretle."));
    auto *mark = new QPushButton(tx("Bugün metni değiştirdim"));
    mark->setObjectName(QStringLiteral("markButton"));
    mark->setDefault(true);
    Icons::apply(mark, QStringLiteral("flag"), DS::primary());
    hint(mark, tx("Bugünü metin değişikliği olarak işaretle. Etkisi 2 gün sonra burada görünmeye başlar."));
    connect(mark, &QPushButton::clicked, this,
            [this] { m_store.addMark(appKey(), Date::fromDateTime(m_store.now())); });
    header->addTrailing(mark);
    page->addSection(header);

    auto *events = new QWidget;
    events->setObjectName(QStringLiteral("eventsBox"));
    m_events = new QVBoxLayout(events);
    m_events->setContentsMargins(0, 0, 0, 0);
    m_events->setSpacing(16);
    page->addSection(events);
    layout->addWidget(page);

    // refresh() fills m_events, so it must run after the layout exists. The direct call draws the
    // first state without waiting for a store signal.
    connect(&m_store, &Store::changed, this, &ImpactTab::refresh);
    refresh();
}

qint64 ImpactTab::appKey() const
{
    // With no app selected the key is 0, which is then used for lookups and marks like any other
    // id.
    return m_store.selectedAppId().value_or(0);
}

QList<ImpactTab::Event> ImpactTab::events(const AppData &data, qint64 appKey)
{
    QList<Event> result;
    const QList<MetaSnapshot> snaps = data.snapshots ? data.snapshots->value(appKey) : QList<MetaSnapshot>();
    const QString price = tx("Fiyat");
    // Each snapshot is compared with the one before it in the list, so the first yields no event
    // and a single snapshot yields none at all. The list order is taken as oldest to newest.
    for (qsizetype i = 1; i < snaps.size(); ++i) {
        QStringList labels;
        for (const ListingChange &change : snaps[i].changes(snaps[i - 1])) {
            // The price label is matched both in the current language and as the Turkish source
            // text, so a label stored either way is left out.
            if (change.label != price && change.label != u"Fiyat")
                labels.append(change.label);
        }
        // A snapshot where nothing but the price changed ends up without labels and makes no
        // event.
        if (!labels.isEmpty())
            result.append({snaps[i].date, labels.join(QStringLiteral(", ")), false});
    }
    if (data.marks) {
        for (const Date &date : data.marks->value(appKey))
            result.append({date, tx("Elle işaretlendi"), true});
    }
    // Being stable, the sort keeps snapshot changes ahead of manual marks with the same date,
    // since they were added first.
    std::stable_sort(result.begin(), result.end(),
                     [](const Event &a, const Event &b) { return a.date > b.date; });
    return result;
}

std::optional<ImpactTab::Result> ImpactTab::result(const QList<TrackedKeyword> &keywords, Date date, Date now)
{
    // Counts whole elapsed days, not calendar days: 47 hours is 1 day and still too early, 48
    // hours is 2. A date in the future gives zero or less and is rejected by the same test.
    const qint64 days = qint64(std::trunc((now.seconds - date.seconds) / day));
    if (days < minimumDays)
        return std::nullopt;
    Result result;
    result.n = int(std::min<qint64>(days, maximumDays));
    QList<std::pair<QString, double>> changes;
    for (const TrackedKeyword &keyword : keywords) {
        // The baseline is the seven days up to the change. A keyword without a point there, such
        // as one tracked later, has nothing to compare with and is skipped.
        const auto before = average(keyword, date.seconds - week, date.seconds);
        if (!before)
            continue;
        // Starts half a day after the change, leaving out the first hours, and ends n + 1 days
        // after it. With n = 2 the window runs from 12 hours to 3 days, with n = 7 from 12 hours
        // to 8 days.
        const auto after = average(keyword, date.seconds + halfDay, date.seconds + (result.n + 1) * day);
        if (!after)
            continue;
        // A smaller rank is better, so the old mean minus the new one is positive for a gain: from
        // 20 to 12 is +8.
        changes.append({keyword.term, *before - *after});
    }
    if (changes.isEmpty())
        return std::nullopt;
    double sum = 0;
    for (const auto &[term, change] : std::as_const(changes)) {
        // Adds the comparison itself as 0 or 1. A move of less than one place counts neither as up
        // nor as down, but it still enters the average.
        result.up += change >= 1.0;
        result.down += change <= -1.0;
        sum += change;
    }
    result.avg = sum / double(changes.size());
    // The largest moves come first in either direction, so -9 stands before +4. Equal sizes keep
    // the order of the keywords.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const auto &a, const auto &b) { return std::abs(a.second) > std::abs(b.second); });
    // Runs after the totals, so the cut to six affects the listed terms and not up, down or avg. A
    // shorter list is taken whole.
    result.top = changes.mid(0, topCount);
    return result;
}

QString ImpactTab::signedNumber(double value, int decimals)
{
    char buffer[64];
    // The plus flag prints a sign for gains too, as in "+8" or "-2.5". Any decimals value other
    // than 0 gives one decimal.
    std::snprintf(buffer, sizeof buffer, decimals == 0 ? "%+.0f" : "%+.1f", value);
    return QString::fromLatin1(buffer);
}

void ImpactTab::refresh()
{
    clearLayout(m_events);
    const QList<Event> all = events(m_store.data(), appKey());
    // The empty card replaces the list, not the page header, so the mark button stays available.
    if (all.isEmpty()) {
        auto *empty =
            new EmptyCard(QStringLiteral("flag"), tx("Henüz değişiklik yok"),
                          tx("Uygulamanın adı, sürümü ya da açıklaması değişince burada görünür. Kelime "
                             "alanını değiştirdiysen yukarıdaki düğmeyle işaretle."));
        empty->setObjectName(QStringLiteral("emptyCard"));
        m_events->addWidget(empty);
        return;
    }
    for (const Event &event : all)
        m_events->addWidget(eventCard(event));
}

QWidget *ImpactTab::eventCard(const Event &event)
{
    // Measured anew at each rebuild against the current time and the visible keywords; no result
    // is kept. A missing result leads to the waiting note, whether too few days have passed or no
    // keyword has points on both sides.
    const std::optional<Result> measured =
        result(m_store.visibleKeywords(), event.date, Date::fromDateTime(m_store.now()));
    QWidget *content = nullptr;
    if (measured) {
        content = resultView(*measured);
    } else {
        content = new QWidget;
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        auto *symbol = new SymbolLabel(QStringLiteral("hourglass"), 14);
        DS::setForeground(symbol, DS::secondary());
        row->addWidget(symbol);
        row->addWidget(secondaryLabel(QStringLiteral("waitingLabel"),
                                      tx("Veri bekleniyor. Etki, değişiklikten 2 gün sonra hesaplanır.")),
                       1);
    }
    // Stays null for snapshot changes, so only manual marks get a remove button in their card.
    QToolButton *remove = nullptr;
    if (event.manual) {
        remove = new QToolButton;
        remove->setObjectName(QStringLiteral("removeMarkButton"));
        remove->setAutoRaise(true);
        Icons::apply(remove, QStringLiteral("xmark"), DS::down());
        remove->setAccessibleName(tx("İşareti kaldır"));
        tip(remove, tx("İşareti kaldır"));
        // Copied because the event is a reference into a list that is local to refresh() and gone
        // by the time of the click.
        const Date date = event.date;
        connect(remove, &QToolButton::clicked, this, [this, date] { m_store.removeMark(appKey(), date); });
    }
    auto *card = new Card(DateFormat::abbreviated(event.date.toDateTime()), event.label, remove, content);
    card->setObjectName(event.manual ? QStringLiteral("markCard") : QStringLiteral("changeCard"));
    return card;
}

QWidget *ImpactTab::resultView(const Result &result)
{
    auto *view = new QWidget;
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    auto *stats = new QHBoxLayout;
    stats->setSpacing(statSpacing);
    auto add = [stats](StatCard *card, const QString &name) {
        card->setObjectName(name);
        stats->addWidget(card, 1);
    };
    add(new StatCard(QStringLiteral("arrow.up.right"), tx("Yükselen"), QString::number(result.up), {},
                     DS::up()),
        QStringLiteral("upCard"));
    add(new StatCard(QStringLiteral("arrow.down.right"), tx("Düşen"), QString::number(result.down), {},
                     DS::down()),
        QStringLiteral("downCard"));
    // The tint follows the sign alone, with zero counted as a gain, while the verdict below needs
    // a full place. An average of +0.4 therefore shows in the up colour beside the verdict of no
    // clear effect.
    add(new StatCard(QStringLiteral("plusminus"), tx("Ortalama değişim"), signedNumber(result.avg, 1),
                     fill(tx("Veri: %lld gün"), qint64(result.n)), result.avg < 0 ? DS::down() : DS::up()),
        QStringLiteral("averageCard"));
    column->addLayout(stats);

    // The default covers averages strictly between -1 and 1; exactly 1.0 or -1.0 already gives a
    // verdict.
    QString verdict = tx("Sonuç: belirgin etki yok.");
    QColor tint = DS::secondary();
    if (result.avg >= 1.0) {
        verdict = tx("Sonuç: bu değişiklik işe yaradı.");
        tint = DS::up();
    } else if (result.avg <= -1.0) {
        verdict = tx("Sonuç: bu değişiklik sıraları düşürdü. Geri almayı düşün.");
        tint = DS::down();
    }
    QLabel *verdictLabel = DS::plainLabel(QStringLiteral("verdictLabel"), verdict);
    QFont semibold = verdictLabel->font();
    semibold.setWeight(QFont::DemiBold);
    verdictLabel->setFont(semibold);
    verdictLabel->setWordWrap(true);
    DS::setForeground(verdictLabel, tint);
    column->addWidget(verdictLabel);

    for (const auto &[term, change] : result.top) {
        auto *line = new QHBoxLayout;
        QLabel *name = DS::plainLabel(QStringLiteral("termLabel"), term);
        name->setFont(DS::font(DS::TextStyle::Callout));
        line->addWidget(name, 1);
        QLabel *value =
            DS::plainLabel(QStringLiteral("changeLabel"), fill(tx("%@ sıra"), signedNumber(change, 0)));
        value->setFont(DS::monospacedDigits(DS::font(DS::TextStyle::Callout)));
        DS::setForeground(value, change >= 0 ? DS::up() : DS::down());
        line->addWidget(value);
        column->addLayout(line);
    }
    return view;
}

} // namespace Zarvel
