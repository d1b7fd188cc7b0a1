/*
 * Compares a keyword before and after a check and writes the lines worth reporting: first one for
 * each rival that overtook the app, then at most one for the app's own move. Nothing notable gives
 * an empty list.
 */
#include "change_lines.h"

#include "graphemes.h"
#include "l10n.h"
#include "ranks.h"

namespace Zarvel::ChangeLines {

namespace {

// Stands in for a missing rank, so that an unranked app compares as behind any rival ranked better
// than 999.
constexpr qint64 unranked = 999;
constexpr qint64 bigMove = 5;
constexpr qint64 topTen = 10;
constexpr int rivalNameLength = 20;

qint64 comparableRank(const TrackedKeyword &keyword)
{
    return keyword.currentRank().value_or(unranked);
}

} // namespace

QStringList forKeyword(const TrackedKeyword &before, const TrackedKeyword &after, const QString &appName,
                       const std::function<QString(qint64)> &nameOf)
{
    QStringList lines;
    const qint64 oldRank = comparableRank(before);
    const qint64 newRank = comparableRank(after);
    const QMap<qint64, qint64> oldRivals = before.rivalRanks.value_or(QMap<qint64, qint64>());
    const QMap<qint64, qint64> newRivals = after.rivalRanks.value_or(QMap<qint64, qint64>());
    const QString ownText = Ranks::text(after.currentRank());
    // The map is walked by key, so the lines come in ascending order of rival id, not of rank.
    for (auto rival = newRivals.cbegin(); rival != newRivals.cend(); ++rival) {
        const auto wasBehind = oldRivals.constFind(rival.key());
        // All three must hold: the rival is ahead now, has an earlier rank, and was behind then.
        // With the app going from 4 to 7 and a rival from 6 to 5, 5 < 7 and 4 < 6 give a line. A
        // rival without an earlier rank gives none.
        if (rival.value() < newRank && wasBehind != oldRivals.cend() && oldRank < wasBehind.value()) {
            lines.append(fill(tx("%@ seni geçti · %@ · rakip #%lld, sen %@"),
                              Graphemes::left(nameOf(rival.key()), rivalNameLength), after.term,
                              rival.value(), ownText));
        }
    }

    const std::optional<qint64> change = after.change();
    // A change of 3 at rank 11 is not reported; at rank 9 it is, ending in "#9 (▲3)".
    if (change && (qAbs(*change) >= bigMove || (*change != 0 && *after.currentRank() <= topTen))) {
        // Keeps what stands before the first spaced dash: "Notes - Daily Planner" becomes "Notes".
        const qsizetype dash = appName.indexOf(QStringLiteral(" - "));
        const QString shortName = dash < 0 ? appName : appName.left(dash);
        lines.append(shortName + QStringLiteral(" · ") + after.term + QStringLiteral(": #") +
                     QString::number(*after.currentRank()) + QStringLiteral(" (") +
                     (*change > 0 ? QStringLiteral("▲") : QStringLiteral("▼")) +
                     QString::number(qAbs(*change)) + u')');
    }
    return lines;
}

} // namespace Zarvel::ChangeLines
