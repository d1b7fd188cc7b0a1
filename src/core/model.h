/*
 * Plain value types for tracked apps, their keywords and the dated records kept about them,
 * gathered in `AppData`. Optional fields keep "not known" apart from zero or empty text, and code
 * reading them has to preserve that difference. The defaulted comparisons cover every member, so a
 * newly added field takes part in equality without further work.
 */
#pragma once

#include "date.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace Zarvel {

// `platformText` and `platformFromText` spell these values out one by one; a new platform needs a
// branch in both and an entry in `allPlatforms`.
enum class Platform { iphone, mac };

QList<Platform> allPlatforms();
QString platformText(Platform platform);
std::optional<Platform> platformFromText(QStringView text);

struct TrackedApp
{
    qint64 id = 0;
    QString name;
    std::optional<QString> iconURL;
    Platform platform = Platform::iphone;
    std::optional<QString> seller;

    bool operator==(const TrackedApp &) const = default;
};

struct RankPoint
{
    Date date;
    // Absent when the app was not among the first 200 results.
    std::optional<qint64> rank;

    bool operator==(const RankPoint &) const = default;
};

struct TrackedKeyword
{
    QUuid id;
    qint64 appId = 0;
    QString term;
    QString country;
    // Oldest first: `currentRank` reads the last point and `change` the last two.
    QList<RankPoint> history;
    std::optional<qint64> popularity;
    std::optional<qint64> difficulty;
    std::optional<QMap<qint64, qint64>> rivalRanks;
    std::optional<QStringList> tags;

    // Empty both when there is no history and when the newest point has no rank; it does not fall
    // back to an older point.
    std::optional<qint64> currentRank() const;
    // Positive when the app moved up between the two newest points.
    std::optional<qint64> change() const;

    bool operator==(const TrackedKeyword &) const = default;
};

struct ListingChange
{
    // Already translated when the change is built, so it stays in that language if the interface
    // language changes later.
    QString label;
    // Empty when the older snapshot lacked the value, as `newText` is when the newer one does.
    QString oldText;
    QString newText;

    bool operator==(const ListingChange &) const = default;
};

struct MetaSnapshot
{
    Date date;
    QString name;
    std::optional<QString> version;
    std::optional<QString> description;
    std::optional<QString> releaseNotes;
    std::optional<QString> price;
    // `changes` leaves out the rating, its count and the date, so two snapshots can be unequal and
    // still list no changes.
    std::optional<double> rating;
    std::optional<qint64> ratingCount;
    std::optional<QStringList> screenshots;
    std::optional<QString> genre;

    // Called on the newer snapshot; what changed in the listing since `older`.
    QList<ListingChange> changes(const MetaSnapshot &older) const;

    // Stricter than `changes`: texts that differ only in Unicode normalization are unequal here.
    bool operator==(const MetaSnapshot &) const = default;
};

struct ChartPoint
{
    Date date;
    QString country;
    QString genre;
    std::optional<qint64> categoryRank;
    std::optional<qint64> overallRank;

    bool operator==(const ChartPoint &) const = default;
};

struct Top10Snap
{
    Date date;
    QList<qint64> ids;
    QStringList names;

    bool operator==(const Top10Snap &) const = default;
};

struct WeeklyNote
{
    Date date;
    QString text;

    bool operator==(const WeeklyNote &) const = default;
};

// The whole persisted state: the content of the data file.
struct AppData
{
    QList<TrackedApp> apps;
    QList<TrackedKeyword> keywords;
    std::optional<Date> lastRefresh;
    std::optional<QMap<qint64, QList<MetaSnapshot>>> snapshots;
    std::optional<QMap<qint64, QList<ChartPoint>>> charts;
    std::optional<QMap<qint64, QString>> lastReviewIds;
    // Keyed by term + "|" + country.
    std::optional<QMap<QString, QList<Top10Snap>>> top10;
    std::optional<QList<WeeklyNote>> weekly;
    std::optional<QMap<qint64, QList<Date>>> marks;

    // Only tests compare whole data files.
    bool operator==(const AppData &) const = default;
};

} // namespace Zarvel
