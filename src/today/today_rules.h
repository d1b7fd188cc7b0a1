#pragma once

#include "core/model.h"
#include "widgets/app_section.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// What the today page derives from the tracked data: the day's jobs, the keywords that moved, the
// rivals ahead and the week's listing changes. Pure: computed afresh on every read, from the
// selected app's keywords in the current country, the data and the moment given.
namespace Zarvel::TodayRules {

// One suggested job; at most one of keyword, go and refresh is set.
struct Action
{
    QUuid id;
    QString icon;
    QColor tint;
    QString title;
    QString text;
    std::optional<TrackedKeyword> keyword;
    std::optional<AppSection> go;
    bool refresh = false;
};

// A rival that ranks above the app for one of its keywords.
struct Passed
{
    TrackedKeyword keyword;
    QString rivalName;
    qint64 rivalRank = 0;
    // Absent when the app is outside the first 200 or the keyword has no history.
    std::optional<qint64> ownRank;
};

// One changed field of a tracked app's listing.
struct ListingEdit
{
    QString appName;
    Date date;
    QString label;
};

// Zero to three jobs, by rule order.
QList<Action> actions(const QList<TrackedKeyword> &visible, const AppData &data, const QDateTime &now);
// Keywords whose two newest ranks differ, largest move first.
QList<TrackedKeyword> movers(const QList<TrackedKeyword> &visible);
// Rivals ahead, largest lead first; an unranked app counts as 999.
QList<Passed> passed(const QList<TrackedKeyword> &visible, const AppData &data);
// Listing changes of every tracked app in the last seven days, newest first.
QList<ListingEdit> rivalChanges(const AppData &data, const QDateTime &now);
// The rank of the history point nearest to `moment` when it lies within five days (201 when that
// point has none); absent otherwise.
std::optional<qint64> rankNear(const TrackedKeyword &keyword, Date moment);

} // namespace Zarvel::TodayRules
