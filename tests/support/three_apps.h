#pragma once

#include "support/data_fixture.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace Zarvel::Test {

// Where the keyword-management tests start: an iPhone app of one's own, a Mac app and a rival,
// on a Monday morning.
constexpr qint64 ownApp = 100;
constexpr qint64 macApp = 200;
constexpr qint64 rivalApp = 300;

inline QDateTime monday9()
{
    return QDateTime(QDate(2024, 3, 11), QTime(9, 0));
}

inline AppData tracking(const QList<TrackedKeyword> &keywords = {})
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Focus Timer")),
                 trackedApp(macApp, QStringLiteral("Deepwork"), Platform::mac),
                 trackedApp(rivalApp, QStringLiteral("Rival"))};
    data.keywords = keywords;
    return data;
}

// A keyword as "term|country".
using Places = QStringList;

// The keywords' places, of one app or of all.
inline Places placesOf(const QList<TrackedKeyword> &keywords, std::optional<qint64> appId = std::nullopt)
{
    Places places;
    for (const TrackedKeyword &k : keywords) {
        if (!appId || k.appId == *appId)
            places.append(k.term + u'|' + k.country);
    }
    return places;
}

} // namespace Zarvel::Test
