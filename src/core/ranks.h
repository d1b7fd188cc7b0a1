#pragma once

#include "store_records.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Ranks in search results: how deep a search looks, where an app stands and how a rank reads.
namespace Zarvel::Ranks {

// Results asked of a rank search; an app not among them is outside the ranks.
constexpr int searchDepth = 200;

// Whether a store can give this position: searches and charts alike list at most searchDepth apps. Any
// other stored rank reads as none.
constexpr bool possible(qint64 rank)
{
    return rank >= 1 && rank <= searchDepth;
}

// The text of a rank outside the searched results.
QString unranked();

// The 1-based position of an app in a result list; absent when the list does not hold it.
std::optional<qint64> positionOf(const QList<StoreApp> &results, qint64 appId);

// The rank behind `prefix` ("#12", "~#12", or plain digits with an empty prefix), or "200+".
QString text(std::optional<qint64> rank, QStringView prefix = u"#");

} // namespace Zarvel::Ranks
