#pragma once

#include "keyword_row.h"
#include "rival_cell.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QFont>

#include <optional>

namespace Zarvel {

class Store;

// The rows of the keyword table: the store's shown keywords, sorted. Everything the cells show is
// worked out in one pass whenever the store changes; data() only reads it.
class KeywordTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        termColumn,
        rankColumn,
        changeColumn,
        titleColumn,
        rivalsColumn,
        tagsColumn,
        popColumn,
        diffColumn
    };
    static constexpr int columns = diffColumn + 1;

    enum Role {
        IdRole = Qt::UserRole + 1,
        // The cell's help as plain text; the tooltip role holds it safe to show.
        HelpRole,
        // The change column's value, null when there is none.
        ChangeRole,
        // The meter columns' value (null when absent), prefix and tint.
        MeterValueRole,
        MeterPrefixRole,
        MeterColorRole,
        // The name of the symbol a cell shows.
        SymbolRole,
    };

    explicit KeywordTableModel(const Store &store, QObject *parent = nullptr);

    const QList<KeywordRow> &rows() const { return m_rows; }
    QList<KeywordSort> sort() const { return m_sort; }
    void setSort(const QList<KeywordSort> &sort);
    // The sort key of a column, none for the columns that do not sort.
    static std::optional<KeywordSort::Key> sortKey(int column);
    static int column(KeywordSort::Key key);
    std::optional<int> rowOf(const QUuid &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rebuilds the rows from the store; tells the views only when what they show changed.
    void recompute();

private:
    // What one row shows.
    struct Cells
    {
        QUuid id;
        QString term;
        QString rank;
        bool ranked = false;
        std::optional<qint64> change;
        bool inTitle = false;
        RivalCell rival;
        QString tags;
        std::optional<qint64> popularity;
        std::optional<qint64> difficulty;

        bool operator==(const Cells &) const = default;
    };

    Cells cellsOf(const KeywordRow &row) const;
    static QVariant display(const Cells &cells, int column);
    static QString help(const Cells &cells, int column);

    const Store &m_store;
    QCollator m_collator;
    QFont m_termFont;
    QFont m_rankFont;
    QFont m_tagFont;
    QList<KeywordSort> m_sort{KeywordSort{KeywordSort::Key::rankSort, Qt::AscendingOrder}};
    QList<KeywordRow> m_rows;
    QList<Cells> m_cells;
};

} // namespace Zarvel
