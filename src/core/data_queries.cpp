/*
 * Answers questions about an AppData by scanning its lists from the start, with no index or cache,
 * and leaves the data unchanged. Results come back by value, so they outlive later changes to it.
 * The list from visibleKeywords() can go on to withTag() or allTags().
 */
#include "data_queries.h"

#include <algorithm>

namespace Zarvel::DataQueries {

namespace {

// U+1F600 begins with the unit 0xD83D and would sort before U+FF5E; by code point it comes after.
bool codePointLess(const QString &a, const QString &b)
{
    // QString compares UTF-16 units, which puts characters beyond the BMP out of code-point order.
    return a.toUcs4() < b.toUcs4();
}

} // namespace

std::optional<TrackedApp> app(const AppData &data, std::optional<qint64> id)
{
    if (!id)
        return std::nullopt;
    for (const TrackedApp &each : data.apps) {
        if (each.id == *id)
            return each;
    }
    return std::nullopt;
}

QList<TrackedKeyword> visibleKeywords(const AppData &data, std::optional<qint64> appId,
                                      const QString &country)
{
    QList<TrackedKeyword> visible;
    if (!appId)
        return visible;
    for (const TrackedKeyword &keyword : data.keywords) {
        if (keyword.appId == *appId && keyword.country == country)
            visible.append(keyword);
    }
    return visible;
}

QList<TrackedKeyword> withTag(QList<TrackedKeyword> keywords, const std::optional<QString> &tag)
{
    if (tag) {
        // An untagged keyword matches no tag and is dropped.
        keywords.removeIf(
            [&tag](const TrackedKeyword &keyword) { return !keyword.tags || !keyword.tags->contains(*tag); });
    }
    return keywords;
}

QStringList allTags(const QList<TrackedKeyword> &keywords)
{
    QStringList tags;
    for (const TrackedKeyword &keyword : keywords) {
        if (keyword.tags)
            tags += *keyword.tags;
    }
    std::sort(tags.begin(), tags.end(), codePointLess);
    // Only neighbouring repeats are dropped here, so the sort must come first.
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

QString appName(const AppData &data, qint64 id)
{
    for (const TrackedApp &app : data.apps) {
        if (app.id == id)
            return app.name;
    }
    return QString::number(id);
}

QList<VersionMark> versionMarks(const AppData &data, const QList<qint64> &appIds)
{
    QList<VersionMark> marks;
    if (!data.snapshots)
        return marks;
    for (qint64 id : appIds) {
        const QList<MetaSnapshot> snapshots = data.snapshots->value(id);
        // The first snapshot has no predecessor and gets no mark: versions 1.0, 1.0, 1.1 give one,
        // "v1.1", on the third date. A version that becomes absent is marked with a bare "v".
        for (qsizetype i = 1; i < snapshots.size(); ++i) {
            if (snapshots[i].version != snapshots[i - 1].version)
                marks.append({snapshots[i].date, u'v' + snapshots[i].version.value_or(QString()), id});
        }
    }
    return marks;
}

bool inTitle(const AppData &data, const TrackedKeyword &keyword)
{
    const auto app = std::find_if(data.apps.cbegin(), data.apps.cend(),
                                  [&keyword](const TrackedApp &each) { return each.id == keyword.appId; });
    if (app == data.apps.cend())
        return false;
    // Only the name is lowered, so a capital in the term finds no match. Pieces match as
    // substrings in any order, "art" within "Smart" too; a term without pieces gives true.
    const QString name = app->name.toLower();
    const QStringList pieces = keyword.term.split(u' ', Qt::SkipEmptyParts);
    return std::all_of(pieces.cbegin(), pieces.cend(),
                       [&name](const QString &piece) { return name.contains(piece); });
}

} // namespace Zarvel::DataQueries
