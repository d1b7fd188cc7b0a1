/*
 * Works out a cell's text, help and arrow state once, in the constructor, from the keyword's rival
 * ranks. A missing rank map counts as an empty one and leaves the cell in its "-" state.
 */
#include "rival_cell.h"

#include "core/trim.h"

#include "core/l10n.h"
#include "core/store.h"

#include <algorithm>

namespace Zarvel {

namespace {
// Stands in for the app's missing rank, so a rival at 200 still beats an unranked app.
constexpr qint64 unranked = 999;

} // namespace

RivalCell::RivalCell(const Store &store, const TrackedKeyword &k)
{
    const QMap<qint64, qint64> ranks = k.rivalRanks.value_or(QMap<qint64, qint64>());
    if (ranks.isEmpty()) {
        text = QStringLiteral("-");
        help = tx(
            "Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + düğmesine bas.");
        return;
    }
    QList<std::pair<qint64, qint64>> byRank; // (app id, rank) in the map's order
    for (auto it = ranks.cbegin(); it != ranks.cend(); ++it)
        byRank.append({it.key(), it.value()});
    std::stable_sort(byRank.begin(), byRank.end(),
                     [](const auto &a, const auto &b) { return a.second < b.second; });
    // After a stable sort the first entry is the first lowest rank met in the map.
    const auto [bestApp, bestRank] = byRank.first();
    empty = false;
    // The comparison is strict, so a tie is not ahead. With the app at 12 and rivals at 8 and 30,
    // 12 < 8 fails and the text starts with "#8".
    ahead = k.currentRank().value_or(unranked) < bestRank;
    text =
        ahead ? tx("Öndesin") : u'#' + QString::number(bestRank) + u' ' + shortName(store.appName(bestApp));
    QStringList lines;
    for (const auto &[app, rank] : std::as_const(byRank))
        lines.append(u'#' + QString::number(rank) + u' ' + store.appName(app));
    help = lines.join(u'\n');
}

QString RivalCell::shortName(const QString &name)
{
    // Without a separator the search ends at cend() and the whole name is kept.
    const qsizetype cut = std::distance(name.cbegin(), std::find_if(name.cbegin(), name.cend(), [](QChar c) {
                                            return c == u':' || c == u'-' || c == u'–' || c == u'|';
                                        }));
    return trimBlanks(QStringView(name).first(cut));
}

QString RivalCell::symbol() const
{
    if (empty)
        return {};
    return ahead ? QStringLiteral("arrow.up") : QStringLiteral("arrow.down");
}

} // namespace Zarvel
