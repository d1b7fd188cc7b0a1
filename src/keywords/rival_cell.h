#pragma once

#include "core/model.h"

#include <QString>

namespace Zarvel {

class Store;

// The rivals column of the keyword table: where the best tracked rival stands against the app
// for the row's keyword.
struct RivalCell
{
    RivalCell() = default;
    RivalCell(const Store &store, const TrackedKeyword &k);

    // The part of an app's name before its first ":", "-", "–" or "|", trimmed of spaces and tabs.
    static QString shortName(const QString &name);

    // No tracked rival ranks for the term: the cell shows "-".
    bool empty = true;
    bool ahead = false;
    // "Öndesin" when ahead, otherwise the best rival's rank and short name, shown as is.
    QString text;
    // Every rival by rank, one per line, with full names; outside text.
    QString help;

    // "arrow.up", "arrow.down", or empty for the "-" cell.
    QString symbol() const;

    bool operator==(const RivalCell &) const = default;
};

} // namespace Zarvel
