/*
 * Turns the tracked keywords and app data into the lists the today page shows, without keeping
 * state between calls. Each suggestion rule scans the data by itself and returns one action or
 * nothing; actions() runs them in a fixed order of priority and cuts the list. The rival rule
 * takes the head of passed(), and the seasonal rule compares two moments of a keyword's history
 * through nearest() and rankNear(). A lower rank number is better, while a positive change means
 * the app climbed.
 */
#include "today_rules.h"

#include "core/l10n.h"
#include "ui/ds.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace Zarvel::TodayRules {

namespace {
constexpr qsizetype maxActions = 3;
constexpr qint64 fallAtLeast = 5;
constexpr qint64 nearTopFirst = 11;
constexpr qint64 nearTopLast = 20;
constexpr qsizetype unrankedRun = 3;
constexpr qsizetype unrankedKeywords = 3;
constexpr qsizetype fewKeywords = 15;
constexpr qint64 seasonalGain = 10;
// Used as the app's rank when it has none, so that such an app trails a rival by a large lead.
constexpr qint64 unrankedOwn = 999;
// One past the first 200, so that entering the ranking yields a finite move.
constexpr qint64 outsideTop = 201;
constexpr double yearSeconds = 31536000;
constexpr double monthSeconds = 2592000;
// Five days; history points at this distance or farther don't count as near.
constexpr double nearSeconds = 432000;
constexpr double weekSeconds = 604800;

// Leaves keyword, go and refresh unset for the caller to fill in. The id is random, so the same
// job gets a new one on every call and can't be used to compare two results.
Action action(const char *icon, const QColor &tint, const QString &title, const QString &text)
{
    Action result;
    result.id = QUuid::createUuid();
    result.icon = QString::fromLatin1(icon);
    result.tint = tint;
    result.title = title;
    result.text = text;
    return result;
}

// The pointer leads into data.apps and holds only while that list stays unchanged; null when no
// app has the id.
const TrackedApp *appOf(const AppData &data, qint64 id)
{
    const auto found = std::find_if(data.apps.cbegin(), data.apps.cend(),
                                    [id](const TrackedApp &app) { return app.id == id; });
    return found == data.apps.cend() ? nullptr : &*found;
}

bool refreshedToday(const AppData &data, const QDateTime &now)
{
    if (!data.lastRefresh)
        return false;
    // Both dates must be read in the same time zone: a refresh at 23:30 UTC is already the next
    // day at UTC+3.
    return data.lastRefresh->toDateTime().toTimeZone(now.timeZone()).date() == now.date();
}

std::optional<Action> largestFall(const QList<TrackedKeyword> &visible)
{
    const TrackedKeyword *chosen = nullptr;
    qint64 smallest = 0;
    for (const TrackedKeyword &keyword : visible) {
        const std::optional<qint64> change = keyword.change();
        // A fall of exactly 5 counts: -5 passes, -4 is skipped, and so is a keyword without a
        // change.
        if (!change || *change > -fallAtLeast)
            continue;
        if (!chosen || *change < smallest) {
            chosen = &keyword;
            smallest = *change;
        }
    }
    if (!chosen)
        return std::nullopt;
    Action result =
        action("arrow.down.right", DS::down(), fill(tx("%@: %lld sıra düştün"), chosen->term, -smallest),
               tx("Önündeki uygulamalara bak. Metinlerini yeni değiştirmiş olabilirler."));
    result.keyword = *chosen;
    return result;
}

// Matches each word of the term as a substring of the lowercased name, in any order: "photo edit"
// is covered by "Edit Photos". An app that isn't found covers nothing, which keeps its keyword
// eligible.
bool coveredByName(const TrackedKeyword &keyword, const AppData &data)
{
    const TrackedApp *app = appOf(data, keyword.appId);
    if (!app)
        return false;
    const QString name = app->name.toLower();
    const QStringList pieces = keyword.term.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(pieces.cbegin(), pieces.cend(),
                       [&](const QString &piece) { return name.contains(piece); });
}

std::optional<Action> nearTopTen(const QList<TrackedKeyword> &visible, const AppData &data)
{
    const TrackedKeyword *chosen = nullptr;
    qint64 best = 0;
    for (const TrackedKeyword &keyword : visible) {
        const std::optional<qint64> rank = keyword.currentRank();
        if (!rank || *rank < nearTopFirst || *rank > nearTopLast || coveredByName(keyword, data))
            continue;
        const qint64 popularity = keyword.popularity.value_or(0);
        // The first eligible keyword is taken even at popularity 0, which a missing popularity
        // counts as; later ones must beat it.
        if (!chosen || popularity > best) {
            chosen = &keyword;
            best = popularity;
        }
    }
    if (!chosen)
        return std::nullopt;
    Action result = action("arrow.up.to.line", DS::up(), fill(tx("%@: ilk 10'a çok yakınsın"), chosen->term),
                           fill(tx("Sıran: #%lld. Kelime başlıkta yok, başlığa ya da alt başlığa ekle."),
                                *chosen->currentRank()));
    result.go = AppSection::listing;
    return result;
}

std::optional<Action> passedByRival(const QList<TrackedKeyword> &visible, const AppData &data)
{
    const QList<Passed> entries = passed(visible, data);
    if (entries.isEmpty())
        return std::nullopt;
    const Passed &first = entries.first();
    const QString text =
        first.ownRank ? fill(tx("Rakip #%lld, sen #%lld. Rakibin gizli kelime alanına bak."), first.rivalRank,
                             *first.ownRank)
                      : fill(tx("Rakip #%lld, sen ilk 200'ün dışındasın. Rakibin gizli kelime alanına bak."),
                             first.rivalRank);
    Action result = action("exclamationmark.triangle", DS::caution(),
                           fill(tx("%@ seni geçti: %@"), first.rivalName, first.keyword.term), text);
    result.go = AppSection::rivals;
    return result;
}

std::optional<Action> withoutRank(const QList<TrackedKeyword> &visible)
{
    const qint64 count = std::count_if(visible.cbegin(), visible.cend(), [](const TrackedKeyword &keyword) {
        const QList<RankPoint> &history = keyword.history;
        // The size test must come first, since stepping back three points from the end of a
        // shorter history would leave the list. One ranked point among the last three rules the
        // keyword out.
        return history.size() >= unrankedRun &&
               std::all_of(history.cend() - unrankedRun, history.cend(),
                           [](const RankPoint &point) { return !point.rank; });
    });
    if (count < unrankedKeywords)
        return std::nullopt;
    Action result =
        action("trash", DS::secondary(), fill(tx("Sıran olmayan kelime: %lld"), count),
               tx("Bu kelimeler 3 gündür ilk 200'ün dışında. Kaldır ya da daha uzun ifadeyle değiştir."));
    result.go = AppSection::keywords;
    return result;
}

// The point nearest to the moment; on equal distance the older one.
const RankPoint *nearest(const TrackedKeyword &keyword, Date moment)
{
    const RankPoint *best = nullptr;
    for (const RankPoint &point : keyword.history) {
        if (!best ||
            std::abs(point.date.seconds - moment.seconds) < std::abs(best->date.seconds - moment.seconds))
            best = &point;
    }
    return best;
}

std::optional<Action> seasonal(const QList<TrackedKeyword> &visible, const QDateTime &now)
{
    const Date yearMark{Date::fromDateTime(now).seconds - yearSeconds};
    for (const TrackedKeyword &keyword : visible) {
        const RankPoint *then = nearest(keyword, yearMark);
        if (!then || std::abs(then->date.seconds - yearMark.seconds) >= nearSeconds)
            continue;
        // No rank counts as 201, so a climb from outside the first 200 to rank 40 is a gain of
        // 161.
        const qint64 thenRank = then->rank.value_or(outsideTop);
        const std::optional<qint64> later = rankNear(keyword, Date{yearMark.seconds + monthSeconds});
        if (!later)
            continue;
        const qint64 gain = thenRank - *later;
        // With rank 60 then and 45 a month later the gain is 15 and the keyword qualifies; from 60
        // to 52 it is 8 and doesn't. The first keyword that qualifies wins, not the largest gain.
        if (gain < seasonalGain)
            continue;
        Action result =
            action("calendar.badge.clock", DS::secondary(), fill(tx("Mevsimsel kelime: %@"), keyword.term),
                   fill(tx("Geçen yıl bu dönemde %lld sıra yükseldi. Metnini şimdiden hazırla."), gain));
        result.keyword = keyword;
        return result;
    }
    return std::nullopt;
}

std::optional<Action> fewKeywordsTracked(const QList<TrackedKeyword> &visible)
{
    if (visible.size() >= fewKeywords)
        return std::nullopt;
    Action result = action(
        "plus.magnifyingglass", DS::secondary(), tx("Daha çok kelime takip et"),
        fill(tx("Takip ettiğin kelime: %lld. 20-50 kelimeyle tablo netleşir, Fikirler düğmesini kullan."),
             qint64(visible.size())));
    result.go = AppSection::keywords;
    return result;
}

} // namespace

QList<Action> actions(const QList<TrackedKeyword> &visible, const AppData &data, const QDateTime &now)
{
    QList<Action> result;
    auto add = [&result](std::optional<Action> action) {
        if (action)
            result.append(*action);
    };
    // Comes first so that the cut at the end can't drop it.
    if (!refreshedToday(data, now)) {
        Action refresh =
            action("arrow.clockwise", DS::secondary(), tx("Sıraları yenile"), tx("Bugün henüz yenilemedin."));
        refresh.refresh = true;
        result.append(refresh);
    }
    add(largestFall(visible));
    add(nearTopTen(visible, data));
    add(passedByRival(visible, data));
    add(withoutRank(visible));
    add(seasonal(visible, now));
    add(fewKeywordsTracked(visible));
    if (result.size() > maxActions)
        result.resize(maxActions);
    return result;
}

std::optional<qint64> rankNear(const TrackedKeyword &keyword, Date moment)
{
    const RankPoint *point = nearest(keyword, moment);
    if (!point || std::abs(point->date.seconds - moment.seconds) >= nearSeconds)
        return std::nullopt;
    // 201 says that the point exists without a rank; nullopt says that no point is near enough.
    return point->rank.value_or(outsideTop);
}

QList<TrackedKeyword> movers(const QList<TrackedKeyword> &visible)
{
    QList<TrackedKeyword> result;
    for (const TrackedKeyword &keyword : visible) {
        // Drops a missing change together with zero, which is what lets the sort below dereference
        // change().
        if (keyword.change().value_or(0) != 0)
            result.append(keyword);
    }
    // By size regardless of direction: -7 comes before 4. Equal moves keep their order in visible.
    std::stable_sort(result.begin(), result.end(), [](const TrackedKeyword &a, const TrackedKeyword &b) {
        return std::abs(*a.change()) > std::abs(*b.change());
    });
    return result;
}

QList<Passed> passed(const QList<TrackedKeyword> &visible, const AppData &data)
{
    QList<Passed> result;
    for (const TrackedKeyword &keyword : visible) {
        const std::optional<qint64> own = keyword.currentRank();
        if (!keyword.rivalRanks)
            continue;
        for (auto rival = keyword.rivalRanks->cbegin(); rival != keyword.rivalRanks->cend(); ++rival) {
            // An equal rank isn't ahead. With own rank 30 a rival at 12 is kept and one at 30
            // skipped; without an own rank, a rival below 999 is kept.
            if (rival.value() >= own.value_or(unrankedOwn))
                continue;
            const TrackedApp *app = appOf(data, rival.key());
            result.append({keyword, app ? app->name : QString::number(rival.key()), rival.value(), own});
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const Passed &a, const Passed &b) {
        // A lead of 18 from ranks 30 and 12 comes after an unranked app's 999 - 12 = 987, so
        // unranked keywords tend to head the list.
        return a.ownRank.value_or(unrankedOwn) - a.rivalRank > b.ownRank.value_or(unrankedOwn) - b.rivalRank;
    });
    return result;
}

QList<ListingEdit> rivalChanges(const AppData &data, const QDateTime &now)
{
    QList<ListingEdit> result;
    if (!data.snapshots)
        return result;
    const double cutOff = Date::fromDateTime(now).seconds - weekSeconds;
    for (const TrackedApp &app : data.apps) {
        const QList<MetaSnapshot> snapshots = data.snapshots->value(app.id);
        // Starts at 1 because each snapshot is compared with the one before it; the first has
        // nothing to differ from.
        for (qsizetype index = 1; index < snapshots.size(); ++index) {
            const MetaSnapshot &newer = snapshots.at(index);
            // Only the newer snapshot has to lie inside the seven days; the one it is compared
            // with may be older.
            if (newer.date.seconds <= cutOff)
                continue;
            for (const ListingChange &change : newer.changes(snapshots.at(index - 1)))
                result.append({app.name, newer.date, change.label});
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ListingEdit &a, const ListingEdit &b) { return a.date > b.date; });
    return result;
}

} // namespace Zarvel::TodayRules
