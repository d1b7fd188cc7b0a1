#include "keyword_row.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace Zarvel {

namespace {
constexpr qint64 unranked = 999;

int compareNumbers(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
} // namespace

qint64 KeywordRow::rankSort() const
{
    return k.currentRank().value_or(unranked);
}

qint64 KeywordRow::changeSort() const
{
    return k.change().value_or(0);
}

void KeywordRow::sort(QList<KeywordRow> &rows, const QList<KeywordSort> &keys, const QCollator &collator)
{
    if (keys.isEmpty())
        return;
    // Sort through indices, with each term's collation key made once rather than per comparison.
    const bool byTerm = std::any_of(keys.cbegin(), keys.cend(), [](const KeywordSort &sort) {
        return sort.key == KeywordSort::Key::term;
    });
    // Runs parallel to rows, and stays empty unless a term key is present; the term case below may
    // index it only because byTerm covers the same keys.
    QList<QCollatorSortKey> termKeys;
    if (byTerm) {
        termKeys.reserve(rows.size());
        for (const KeywordRow &row : std::as_const(rows))
            termKeys.append(collator.sortKey(row.k.term));
    }
    const auto compare = [&](qsizetype a, qsizetype b, KeywordSort::Key key) {
        const KeywordRow &left = rows[a];
        const KeywordRow &right = rows[b];
        switch (key) {
        case KeywordSort::Key::term:
            return termKeys[a].compare(termKeys[b]);
        case KeywordSort::Key::rankSort:
            return compareNumbers(left.rankSort(), right.rankSort());
        case KeywordSort::Key::changeSort:
            return compareNumbers(left.changeSort(), right.changeSort());
        case KeywordSort::Key::pop:
            return compareNumbers(left.pop(), right.pop());
        case KeywordSort::Key::diff:
            return compareNumbers(left.diff(), right.diff());
        }
        return 0;
    };
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // With rank then term, both ascending, and ranks 5, none, 5, positions 0 and 2 tie on rank and
    // are settled by term, while position 1 counts as 999 and comes last.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        for (const KeywordSort &sort : keys) {
            const int c = compare(a, b, sort.key);
            if (c != 0)
                return sort.order == Qt::AscendingOrder ? c < 0 : c > 0;
        }
        return false;
    });
    QList<KeywordRow> sorted;
    sorted.reserve(rows.size());
    // Each position occurs once in order, so no row is moved from twice. The moves must follow the
    // sort, whose comparisons still read rows.
    for (qsizetype index : std::as_const(order))
        sorted.append(std::move(rows[index]));
    rows = std::move(sorted);
}

} // namespace Zarvel
