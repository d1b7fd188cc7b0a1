#pragma once

#include "date.h"
#include "model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Zarvel {

// Where an app's version changed, drawn on rank and chart histories.
struct VersionMark
{
    Date date;
    QString label;
    qint64 appId = 0;

    bool operator==(const VersionMark &) const = default;
};

} // namespace Zarvel

// What the views read from the data, given the session's selection, country and tag filter.
namespace Zarvel::DataQueries {

// The first tracked app with the id.
std::optional<TrackedApp> app(const AppData &data, std::optional<qint64> id);
// The app's keywords in the country, in stored order.
QList<TrackedKeyword> visibleKeywords(const AppData &data, std::optional<qint64> appId,
                                      const QString &country);
// Those of the keywords that carry the tag; all of them without one.
QList<TrackedKeyword> withTag(QList<TrackedKeyword> keywords, const std::optional<QString> &tag);
// The tags of the keywords, each once, in code-point order.
QStringList allTags(const QList<TrackedKeyword> &keywords);
// The tracked app's name, or the id's digits for an app that is not tracked.
QString appName(const AppData &data, qint64 id);
// The snapshots at which each app's version changed, app by app, oldest first.
QList<VersionMark> versionMarks(const AppData &data, const QList<qint64> &appIds);
// Every word of the term occurs in the name of the keyword's own app.
bool inTitle(const AppData &data, const TrackedKeyword &keyword);

} // namespace Zarvel::DataQueries
