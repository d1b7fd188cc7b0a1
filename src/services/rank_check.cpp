#include "rank_check.h"

#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"

#include <algorithm>

namespace Zarvel {

namespace {

constexpr int topTenSize = 10;
constexpr qsizetype keptTopTenSnapshots = 120;

} // namespace

RankCheck::RankCheck(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
}

QCoro::Task<std::optional<TrackedKeyword>> RankCheck::check(TrackedKeyword keyword, Platform platform)
{
    try {
        co_return co_await m_runner.call(&RankCheck::measure, this, std::move(keyword), platform);
    } catch (const RunEnded &) {
        // The check went (the program or a test closing down): nothing was measured.
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<TrackedKeyword>> RankCheck::measure(Run run, TrackedKeyword keyword,
                                                              Platform platform)
{
    QList<StoreApp> results;
    try {
        results = co_await run(StoreAPI::search(m_http, keyword.term, keyword.country, platform,
                                                Ranks::searchDepth, run.context()));
    } catch (const Error &) {
        // An unanswered search measures nothing: the keyword keeps what it had until the next check.
        co_return std::nullopt;
    }

    const Date today = Date::fromDateTime(m_store.now()).startOfDay();
    const RankPoint point{today, Ranks::positionOf(results, keyword.appId)};
    if (!keyword.history.isEmpty() && keyword.history.last().date.isSameDay(today))
        keyword.history.last() = point;
    else
        keyword.history.append(point);

    // The apps tracked now, after the wait: one removed meanwhile is no rival any more. A rival
    // listed twice keeps its first position, as the keyword's own rank does.
    QMap<qint64, qint64> rivals;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const qint64 id = results[i].trackId;
        const QList<TrackedApp> &apps = m_store.data().apps;
        const bool tracked =
            std::any_of(apps.cbegin(), apps.cend(), [id](const TrackedApp &app) { return app.id == id; });
        if (id != keyword.appId && tracked && !rivals.contains(id))
            rivals.insert(id, i + 1);
    }
    keyword.rivalRanks = rivals;

    Top10Snap snap{today, {}, {}};
    for (const StoreApp &app : results.mid(0, topTenSize)) {
        snap.ids.append(app.trackId);
        snap.names.append(app.trackName);
    }
    std::optional<QMap<QString, QList<Top10Snap>>> &top10 = m_store.mutableData().top10;
    if (!top10)
        top10.emplace();
    QList<Top10Snap> &snaps = (*top10)[keyword.term + u'|' + keyword.country];
    snaps.removeIf([today](const Top10Snap &old) { return old.date.isSameDay(today); });
    snaps.append(snap);
    if (snaps.size() > keptTopTenSnapshots)
        snaps.remove(0, snaps.size() - keptTopTenSnapshots);

    keyword.difficulty = StoreAPI::difficulty(results);
    keyword.popularity = StoreAPI::popularityEstimate(results, keyword.term);
    co_return keyword;
}

} // namespace Zarvel
