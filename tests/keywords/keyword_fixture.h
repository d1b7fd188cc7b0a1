/*
 * Builds tracked keywords and an AppData around them for the keyword tests. keyword() ties its
 * result to ownApp, and tracking() adds that app and two others next to the given keywords, so the
 * ids below connect the two.
 */
#pragma once

#include "support/data_fixture.h"

#include <QUuid>

#include <optional>

namespace Zarvel::Test {

constexpr qint64 ownApp = 100;
constexpr qint64 forestApp = 200;
constexpr qint64 focusedApp = 300;

using Ranks = QList<std::optional<qint64>>;
using RivalRanks = std::optional<QMap<qint64, qint64>>;

// A keyword of the own app in "us" whose history holds `ranks`, one point a day up to today.
inline TrackedKeyword keyword(const QString &term, const Ranks &ranks = {},
                              std::optional<qint64> popularity = {}, std::optional<qint64> difficulty = {},
                              RivalRanks rivals = {}, std::optional<QStringList> tags = {})
{
    TrackedKeyword k = trackedKeyword(ownApp, term, QStringLiteral("us"), std::move(tags));
    const QDate today = QDate::currentDate();
    // Dates count back from today: with three ranks the offsets are -2, -1 and 0, so the last rank
    // is today's. An empty optional still takes up its day as a point without a rank.
    for (qsizetype i = 0; i < ranks.size(); ++i)
        k.history.append(
            RankPoint{Date::fromDateTime(today.addDays(i - ranks.size() + 1).startOfDay()), ranks[i]});
    k.popularity = popularity;
    k.difficulty = difficulty;
    k.rivalRanks = std::move(rivals);
    return k;
}

// The apps are present even when `keywords` is empty.
inline AppData tracking(const QList<TrackedKeyword> &keywords)
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Focus Timer: Pomodoro")),
                 trackedApp(forestApp, QStringLiteral("Forest - Stay Focused")),
                 trackedApp(focusedApp, QStringLiteral("Be Focused | Timer"))};
    data.keywords = keywords;
    return data;
}

} // namespace Zarvel::Test
