/*
 * Keeps the store's shown keywords as sorted rows with ready-made cells and answers the views'
 * questions from those cells. A store change or a new sort order leads to recompute(), which
 * sorts, derives the cells and resets the model if they differ from the old ones. Rows and cells
 * share one order and length, so a row number from a view fits both lists. Columns that draw more
 * than text get their parts through separate roles.
 */
#include "keyword_table_model.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "ui/difficulty_color.h"
#include "ui/ds.h"
#include "ui/icons.h"

#include <QApplication>
#include <QTextDocument>

namespace Zarvel {

namespace {
// In the order of the columns.
const char *const titles[] = {
    QT_TRID_NOOP("Kelime"),   QT_TRID_NOOP("Sıra"),   QT_TRID_NOOP("Değişim"),    QT_TRID_NOOP("Başlıkta"),
    QT_TRID_NOOP("Rakipler"), QT_TRID_NOOP("Etiket"), QT_TRID_NOOP("Popülerlik"), QT_TRID_NOOP("Zorluk"),
};
} // namespace

// The first recompute() fills the model before a view can be attached; the fonts and the collator
// are made once here and reused.
KeywordTableModel::KeywordTableModel(const Store &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store), m_collator(QLocale(L10n::current())),
      m_termFont(QApplication::font()), m_rankFont(DS::monospacedDigits(QApplication::font())),
      m_tagFont(DS::font(DS::TextStyle::Caption))
{
    m_termFont.setWeight(QFont::Medium);
    connect(&store, &Store::changed, this, &KeywordTableModel::recompute);
    recompute();
}

void KeywordTableModel::setSort(const QList<KeywordSort> &sort)
{
    // Setting the order already in force costs no new pass over the store.
    if (sort == m_sort)
        return;
    m_sort = sort;
    recompute();
}

std::optional<KeywordSort::Key> KeywordTableModel::sortKey(int column)
{
    switch (Column(column)) {
    case termColumn:
        return KeywordSort::Key::term;
    case rankColumn:
        return KeywordSort::Key::rankSort;
    case changeColumn:
        return KeywordSort::Key::changeSort;
    case popColumn:
        return KeywordSort::Key::pop;
    case diffColumn:
        return KeywordSort::Key::diff;
    // These columns are listed instead of left to a default, so the compiler can point out a
    // column added without a decision on sorting.
    case titleColumn:
    case rivalsColumn:
    case tagsColumn:
        break;
    }
    return std::nullopt;
}

// The inverse of sortKey() for the sortable columns; a change to one mapping needs the same change
// in the other.
int KeywordTableModel::column(KeywordSort::Key key)
{
    switch (key) {
    case KeywordSort::Key::term:
        return termColumn;
    case KeywordSort::Key::rankSort:
        return rankColumn;
    case KeywordSort::Key::changeSort:
        return changeColumn;
    case KeywordSort::Key::pop:
        return popColumn;
    case KeywordSort::Key::diff:
        return diffColumn;
    }
    return termColumn;
}

// The position holds only until the next recompute() that changes the cells, so look it up again
// after a reset instead of keeping it.
std::optional<int> KeywordTableModel::rowOf(const QUuid &id) const
{
    for (qsizetype row = 0; row < m_cells.size(); ++row) {
        if (m_cells[row].id == id)
            return int(row);
    }
    return std::nullopt;
}

int KeywordTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent must report none.
    return parent.isValid() ? 0 : int(m_cells.size());
}

int KeywordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant KeywordTableModel::data(const QModelIndex &index, int role) const
{
    // The row is checked here because it indexes m_cells directly. The column is not an index; one
    // outside the enum simply matches no case below.
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const Cells &cells = m_cells[index.row()];
    const int column = index.column();
    switch (role) {
    case IdRole:
        return cells.id;
    case Qt::DisplayRole:
        return display(cells, column);
    case HelpRole:
        return help(cells, column);
    case Qt::ToolTipRole: {
        // Terms and app names are outside text: never let the tooltip read them as markup.
        const QString text = help(cells, column);
        // Empty help becomes a null value, so the cell has no tooltip.
        return text.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(text));
    }
    case ChangeRole:
        // A change of 0 is still a valid value; only a missing change gives a null one.
        return column == changeColumn && cells.change ? QVariant(*cells.change) : QVariant();
    case MeterValueRole: {
        const std::optional<qint64> value = column == popColumn    ? cells.popularity
                                            : column == diffColumn ? cells.difficulty
                                                                   : std::nullopt;
        return value ? QVariant(*value) : QVariant();
    }
    case MeterPrefixRole:
        return column == popColumn ? QStringLiteral("~") : QString();
    case MeterColorRole:
        if (column == popColumn)
            return DS::secondary();
        return column == diffColumn ? QVariant(difficultyColor(cells.difficulty)) : QVariant();
    // Names the same symbols that the decoration role draws, so the two cases must be edited
    // together.
    case SymbolRole:
        if (column == titleColumn)
            return cells.inTitle ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("minus.circle");
        return column == rivalsColumn ? cells.rival.symbol() : QString();
    case Qt::DecorationRole:
        if (column == titleColumn)
            return cells.inTitle ? Icons::icon(QStringLiteral("checkmark.circle.fill"), DS::up())
                                 : Icons::icon(QStringLiteral("minus.circle"), DS::secondary());
        // A rivals cell without content has no icon, and its text is greyed by the foreground role
        // below.
        if (column == rivalsColumn && !cells.rival.empty)
            return Icons::icon(cells.rival.symbol(), cells.rival.ahead ? DS::up() : DS::caution());
        return {};
    case Qt::ForegroundRole:
        if ((column == rankColumn && !cells.ranked) || column == tagsColumn ||
            (column == rivalsColumn && cells.rival.empty))
            return DS::secondary();
        return {};
    case Qt::FontRole:
        if (column == termColumn)
            return m_termFont;
        if (column == rankColumn)
            return m_rankFont;
        return column == tagsColumn ? QVariant(m_tagFont) : QVariant();
    case Qt::TextAlignmentRole:
        // Only the icon column is centred; its header is still left-aligned like the others.
        return column == titleColumn ? QVariant(Qt::AlignCenter) : QVariant();
    }
    return {};
}

QVariant KeywordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check also guards the lookup in titles, which holds one entry per column.
    if (orientation != Qt::Horizontal || section < 0 || section >= columns)
        return {};
    if (role == Qt::DisplayRole)
        return tx(titles[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void KeywordTableModel::recompute()
{
    QList<KeywordRow> rows;
    const QList<TrackedKeyword> shown = m_store.shownKeywords();
    rows.reserve(shown.size());
    for (const TrackedKeyword &keyword : shown)
        rows.append(KeywordRow{keyword});
    KeywordRow::sort(rows, m_sort, m_collator);
    QList<Cells> cells;
    cells.reserve(rows.size());
    for (const KeywordRow &row : std::as_const(rows))
        cells.append(cellsOf(row));
    // Replaced even when the cells turn out equal, since a row carries the whole keyword and
    // readers of rows() need its current data. Equal cells include equal ids in the same order, so
    // the views' row numbers still fit the new rows.
    m_rows = std::move(rows);
    // Most changes of the store (a refresh's progress, another app's data) leave the table as it is.
    if (cells == m_cells)
        return;
    // The swap sits between the two calls so that views drop their old indexes first and read only
    // the new cells afterwards. A reset also clears the selection in attached views, which has to
    // be restored from outside the model.
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

// Whatever a cell shows from the store has to be stored here: the comparison in recompute() sees
// only these fields, and a value left out could change without the views being told.
KeywordTableModel::Cells KeywordTableModel::cellsOf(const KeywordRow &row) const
{
    const TrackedKeyword &k = row.k;
    const std::optional<qint64> rank = k.currentRank();
    Cells cells;
    cells.id = k.id;
    cells.term = k.term;
    cells.ranked = rank.has_value();
    cells.rank = Ranks::text(rank);
    cells.change = k.change();
    cells.inTitle = m_store.inTitle(k);
    cells.rival = RivalCell(m_store, k);
    // Missing tags and an empty list both give empty text; two tags a and b read "a, b".
    cells.tags = k.tags.value_or(QStringList()).join(QStringLiteral(", "));
    // Popularity and difficulty stay optional here, so an unknown value shows no meter number,
    // although sorting counts it as 0.
    cells.popularity = k.popularity;
    cells.difficulty = k.difficulty;
    return cells;
}

QVariant KeywordTableModel::display(const Cells &cells, int column)
{
    switch (Column(column)) {
    case termColumn:
        return cells.term;
    case rankColumn:
        return cells.rank;
    case rivalsColumn:
        return cells.rival.text;
    case tagsColumn:
        return cells.tags;
    // These columns have no text of their own: the change and the meters are read through their
    // own roles, and the title column shows an icon.
    case changeColumn:
    case titleColumn:
    case popColumn:
    case diffColumn:
        break;
    }
    return {};
}

QString KeywordTableModel::help(const Cells &cells, int column)
{
    switch (Column(column)) {
    case termColumn:
        return cells.term;
    case titleColumn:
        return cells.inTitle ? tx("Kelime uygulama adında geçiyor")
                             : tx("Kelime adda yok. Başlığa ya da alt başlığa eklemeyi düşün.");
    case rivalsColumn:
        return cells.rival.help;
    // The remaining columns have no help, which data() turns into no tooltip.
    default:
        return {};
    }
}

} // namespace Zarvel
