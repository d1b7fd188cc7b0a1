#pragma once

#include "core/model.h"

#include <QList>

class QCollator;

namespace Zarvel {

// One key of the keyword table's sort order, with its own direction.
struct KeywordSort
{
    enum class Key { term, rankSort, changeSort, pop, diff };

    Key key = Key::rankSort;
    Qt::SortOrder order = Qt::AscendingOrder;

    bool operator==(const KeywordSort &) const = default;
};

// One row of the keyword table and the values its columns sort by.
struct KeywordRow
{
    TrackedKeyword k;

    QString term() const { return k.term; }
    // 999 for a keyword that is not among the first 200 results, so it sorts after every rank.
    qint64 rankSort() const;
    // The last change, 0 when there is none.
    qint64 changeSort() const;
    qint64 pop() const { return k.popularity.value_or(0); }
    qint64 diff() const { return k.difficulty.value_or(0); }

    // The rows ordered by the keys, first key first; rows that every key holds equal keep their
    // order. Terms compare with the collator.
    static void sort(QList<KeywordRow> &rows, const QList<KeywordSort> &keys, const QCollator &collator);
};

} // namespace Zarvel
