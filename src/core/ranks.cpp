/*
 * Turns a place in a result list into a rank and a rank into text, an absent rank becoming the
 * fixed text for unranked apps.
 */
#include "ranks.h"

#include <algorithm>

namespace Zarvel::Ranks {

QString unranked()
{
    return QStringLiteral("200+");
}

std::optional<qint64> positionOf(const QList<StoreApp> &results, qint64 appId)
{
    const auto at = std::find_if(results.cbegin(), results.cend(),
                                 [appId](const StoreApp &app) { return app.trackId == appId; });
    if (at == results.cend())
        return std::nullopt;
    // Index 0 is rank 1; if an app is listed twice, its first place counts.
    return at - results.cbegin() + 1;
}

QString text(std::optional<qint64> rank, QStringView prefix)
{
    return rank ? prefix + QString::number(*rank) : unranked();
}

} // namespace Zarvel::Ranks
