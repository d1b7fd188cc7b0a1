/*
 * Builds the keyword page and keeps it in step with the store. The constructor creates the
 * summary, the input row, the tag bar, the table and the pending bar, and only then connects the
 * signals whose handlers use them. A model reset restores the selection and updates the overlays;
 * a store change updates the pending bar and the overlays. Commands leave through the onboarding
 * service, the store, the detailRequested signal or a window-modal sheet. The selection and the
 * menu commands carry keyword ids rather than row numbers, because a reset can move or drop rows.
 */
#include "keyword_log.h"

#include "change_badge_delegate.h"
#include "competitors_sheet.h"
#include "core/l10n.h"
#include "core/store.h"
#include "gap_sheet.h"
#include "ideas_sheet.h"
#include "keyword_starter.h"
#include "keyword_summary.h"
#include "keyword_table_model.h"
#include "meter_delegate.h"
#include "services/onboarding.h"
#include "tag_bar.h"
#include "tag_sheet.h"
#include "ui/ds.h"
#include "ui/hover_tip.h"
#include "ui/icons.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int sidePadding = 20;
constexpr int summaryTopPadding = 14;
constexpr int addRowPadding = 12;
constexpr int barPadding = 10;
constexpr int busyWidth = 40;
constexpr int busyHeight = 6;
constexpr int symbolSize = 14;
constexpr int researchIconSize = 14;

// Widths in points; a flexible column shares out the room the fixed ones leave.
struct ColumnWidth
{
    // Read only for flexible columns; the fixed entries just repeat their ideal width here.
    int minimum;
    int ideal;
    bool flexible;
};
// Indexed by the model's column number, so the entries must follow its column order. The fixed
// ones add up to 450; the flexible ones need 350 at least and 490 ideally, so the table fits
// without scrolling from a width of 800 and reaches its ideal widths at 940.
constexpr ColumnWidth columnWidths[KeywordTableModel::columns] = {
    {160, 220, true}, {70, 70, false}, {80, 80, false},   {60, 60, false},
    {130, 170, true}, {60, 100, true}, {120, 120, false}, {120, 120, false},
};

// Title and help arrive as untranslated keys, marked with QT_TRID_NOOP at the call so that the
// translation tools find them; the lookup happens here.
QPushButton *researchButton(const char *title, const QString &symbol, const char *help, const QString &name)
{
    auto *button = new QPushButton(tx(title));
    button->setObjectName(name);
    button->setIconSize(QSize(researchIconSize, researchIconSize));
    Icons::apply(button, symbol, DS::primary());
    hint(button, tx(help));
    return button;
}
} // namespace

KeywordLog::KeywordLog(Store &store, Net net, Onboarding &onboarding, UrlOpener &opener, QWidget *parent)
    : QWidget(parent), m_store(store), m_net(net), m_onboarding(onboarding), m_opener(opener),
      m_model(new KeywordTableModel(store, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSummary());
    column->addLayout(buildAddRow());
    column->addWidget(new TagBar(m_store));
    auto *tableArea = new QGridLayout;
    tableArea->addWidget(buildTable(), 0, 0);
    m_starter = new KeywordStarter(m_store, m_net);
    connect(m_starter, &KeywordStarter::addRequested, this,
            [this](const QString &text) { m_onboarding.addKeywords(text); });
    // Sharing the table's grid cell puts the starter on top of it, centred, without taking room
    // from it.
    tableArea->addWidget(m_starter, 0, 0, Qt::AlignCenter);
    column->addLayout(tableArea, 1);
    column->addWidget(buildPendingBar());

    // Must be connected after buildTable has set the model: slots run in the order they were
    // connected, so the view has dropped its old selection by the time this one selects again.
    connect(m_model, &KeywordTableModel::modelReset, this, &KeywordLog::restoreSelection);
    connect(m_model, &KeywordTableModel::modelReset, this, &KeywordLog::updateOverlays);
    connect(&m_store, &Store::changed, this, &KeywordLog::updatePendingBar);
    // The overlays depend on the model's rows and on the store's pending terms, so they listen to
    // both.
    connect(&m_store, &Store::changed, this, &KeywordLog::updateOverlays);
    // The first state has to be set by hand, as none of the signals above has fired yet.
    showSortIndicator();
    updatePendingBar();
    updateOverlays();
}

QWidget *KeywordLog::buildSummary()
{
    m_summary = new QWidget;
    m_summary->setObjectName(QStringLiteral("summaryArea"));
    auto *box = new QVBoxLayout(m_summary);
    box->setContentsMargins(sidePadding, summaryTopPadding, sidePadding, 0);
    box->addWidget(new KeywordSummary(m_store));
    return m_summary;
}

QLayout *KeywordLog::buildAddRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(sidePadding, addRowPadding, sidePadding, addRowPadding);
    m_input = new QLineEdit;
    m_input->setObjectName(QStringLiteral("termInput"));
    m_input->setPlaceholderText(tx("Kelime ekle, virgülle ayır"));
    m_input->setAccessibleName(m_input->placeholderText());
    connect(m_input, &QLineEdit::returnPressed, this, &KeywordLog::add);
    row->addWidget(m_input, 1, Qt::AlignVCenter);

    m_addButton = new QPushButton(tx("Ekle"));
    m_addButton->setObjectName(QStringLiteral("addButton"));
    // The field starts empty and sends no textChanged for that, so the disabled state is set here.
    m_addButton->setEnabled(false);
    // Only an empty field disables it: spaces alone still run an add, which adds nothing.
    connect(m_input, &QLineEdit::textChanged, m_addButton,
            [this](const QString &text) { m_addButton->setEnabled(!text.isEmpty()); });
    connect(m_addButton, &QPushButton::clicked, this, &KeywordLog::add);
    row->addWidget(m_addButton, 0, Qt::AlignVCenter);

    QPushButton *ideas = researchButton(QT_TRID_NOOP("Fikirler"), QStringLiteral("lightbulb"),
                                        QT_TRID_NOOP("Benzer aramalar, popülerlik ve zorlukla"),
                                        QStringLiteral("ideasButton"));
    // The sheet is built on each click, not with the page, and has the page as parent, which
    // deletes it if the page goes first.
    connect(ideas, &QPushButton::clicked, this,
            [this] { openSheet(new IdeasSheet(m_store, m_net, m_onboarding, this), u"ideasSheet"); });
    row->addWidget(ideas, 0, Qt::AlignVCenter);
    QPushButton *competitors =
        researchButton(QT_TRID_NOOP("İlk 50"), QStringLiteral("person.3"),
                       QT_TRID_NOOP("Seçtiğin kelimede App Store'daki ilk 50 uygulama"),
                       QStringLiteral("competitorsButton"));
    connect(competitors, &QPushButton::clicked, this, [this] {
        openSheet(new CompetitorsSheet(m_store, m_net, m_onboarding, m_opener, this), u"competitorsSheet");
    });
    row->addWidget(competitors, 0, Qt::AlignVCenter);
    QPushButton *gap =
        researchButton(QT_TRID_NOOP("Kelime boşluğu"), QStringLiteral("arrow.left.arrow.right"),
                       QT_TRID_NOOP("Rakibin önde olduğu kelimeleri bul"), QStringLiteral("gapButton"));
    connect(gap, &QPushButton::clicked, this,
            [this] { openSheet(new GapSheet(m_store, m_net, m_onboarding, this), u"gapSheet"); });
    row->addWidget(gap, 0, Qt::AlignVCenter);
    return row;
}

QWidget *KeywordLog::buildTable()
{
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("keywordTable"));
    m_table->setModel(m_model);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setIconSize(QSize(symbolSize, symbolSize));
    m_table->verticalHeader()->hide();
    // With this policy the view emits customContextMenuRequested, which showMenu answers, instead
    // of handling the menu event itself.
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    // A view does not own its delegates; the table is passed as parent so that they are deleted
    // with it.
    m_table->setItemDelegateForColumn(KeywordTableModel::changeColumn, new ChangeBadgeDelegate(m_table));
    auto *meters = new MeterDelegate(m_table);
    m_table->setItemDelegateForColumn(KeywordTableModel::popColumn, meters);
    m_table->setItemDelegateForColumn(KeywordTableModel::diffColumn, meters);

    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    // Lifts the style's own minimum, which could otherwise be wider than the widths in the table
    // above.
    header->setMinimumSectionSize(0);
    for (int column = 0; column < KeywordTableModel::columns; ++column) {
        const ColumnWidth &width = columnWidths[column];
        // The user can drag a flexible column, but the width lasts only until the viewport is next
        // resized, when fitColumns sets it anew.
        header->setSectionResizeMode(column, width.flexible ? QHeaderView::Interactive : QHeaderView::Fixed);
        header->resizeSection(column, width.ideal);
    }
    connect(header, &QHeaderView::sectionClicked, this, &KeywordLog::headerClicked);
    // The selection model exists only once setModel has run, and another setModel call would
    // replace it, so this has to follow the model.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KeywordLog::selectionChanged);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        openDetail({index.data(KeywordTableModel::IdRole).toUuid()});
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, &KeywordLog::showMenu);
    // Two filters are needed: resizes that matter for the columns reach the viewport, while key
    // presses reach the table itself.
    m_table->viewport()->installEventFilter(this);
    m_table->installEventFilter(this);
    return m_table;
}

QWidget *KeywordLog::buildPendingBar()
{
    m_pendingBar = new QWidget;
    m_pendingBar->setObjectName(QStringLiteral("pendingBar"));
    // Without this the widget would not paint the Window colour set in its palette below.
    m_pendingBar->setAutoFillBackground(true);
    QPalette palette = m_pendingBar->palette();
    palette.setColor(QPalette::Window, DS::canvas());
    m_pendingBar->setPalette(palette);
    auto *row = new QHBoxLayout(m_pendingBar);
    row->setContentsMargins(barPadding, barPadding, barPadding, barPadding);
    auto *busy = new QProgressBar;
    busy->setObjectName(QStringLiteral("pendingProgress"));
    // An equal minimum and maximum of 0 makes the bar a busy indicator with no percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(busyWidth, busyHeight);
    row->addWidget(busy, 0, Qt::AlignVCenter);
    m_pendingLabel = new QLabel;
    m_pendingLabel->setObjectName(QStringLiteral("pendingLabel"));
    // Pending terms are typed text, so any markup in them must show as characters.
    m_pendingLabel->setTextFormat(Qt::PlainText);
    // One line that gives way to the window's width instead of widening it.
    m_pendingLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    DS::setForeground(m_pendingLabel, DS::secondary());
    row->addWidget(m_pendingLabel, 1, Qt::AlignVCenter);
    return m_pendingBar;
}

QList<KeywordLog::Row> KeywordLog::rows() const
{
    return m_model->rows();
}

QList<KeywordSort> KeywordLog::sort() const
{
    return m_model->sort();
}

// All sort changes made here pass through this method, so the header arrow follows the model's
// first key.
void KeywordLog::setSort(const QList<KeywordSort> &sort)
{
    m_model->setSort(sort);
    showSortIndicator();
}

// A repeated key flips its direction; a new one goes to the front, ascending. Starting from A
// ascending, choosing B gives B, A; choosing B again makes B descending with A still second;
// choosing A then gives A ascending, B descending.
void KeywordLog::sortBy(KeywordSort::Key key)
{
    QList<KeywordSort> sort = m_model->sort();
    if (!sort.isEmpty() && sort.first().key == key) {
        sort.first().order =
            sort.first().order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        // The earlier keys stay behind the new one and decide its ties.
        sort.removeIf([key](const KeywordSort &earlier) { return earlier.key == key; });
        sort.prepend(KeywordSort{key, Qt::AscendingOrder});
    }
    setSort(sort);
}

void KeywordLog::add()
{
    // The text is copied before the field is cleared. Clearing also fires textChanged, which
    // disables the add button.
    const QString text = m_input->text();
    m_input->clear();
    // Runs on by itself: the store lists the terms as pending while it checks them, then keeps them.
    m_onboarding.addKeywords(text);
}

bool KeywordLog::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed; it goes on to the base class below, so the viewport still
    // handles it.
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // Return opens the current row's detail, as a double-click does.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = m_table->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            openDetail({current.data(KeywordTableModel::IdRole).toUuid()});
            // Swallows the key, so the table does not act on it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KeywordLog::showMenu(const QPoint &position)
{
    // The right-clicked row, or none on empty space; the same commands are offered either way.
    QList<QUuid> ids;
    // The position is in viewport coordinates, as indexAt expects; the popup call below needs it
    // mapped to the screen.
    const QModelIndex index = m_table->indexAt(position);
    if (index.isValid())
        ids.append(index.data(KeywordTableModel::IdRole).toUuid());

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("keywordMenu"));
    // A new menu is made for each request, so it has to delete itself on closing or they would
    // collect under the page.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *detail = menu->addAction(tx("Detay"));
    detail->setObjectName(QStringLiteral("detailAction"));
    // The ids are captured by value because popup returns at once and this function's list is gone
    // before an action is chosen.
    connect(detail, &QAction::triggered, this, [this, ids] { openDetail(ids); });
    QAction *tags = menu->addAction(tx("Etiketler…"));
    tags->setObjectName(QStringLiteral("tagsAction"));
    connect(tags, &QAction::triggered, this, [this, ids] { openTags(ids); });
    QAction *remove = menu->addAction(tx("Kaldır"));
    remove->setObjectName(QStringLiteral("removeAction"));
    connect(remove, &QAction::triggered, this, [this, ids] { this->remove(ids); });
    menu->popup(m_table->viewport()->mapToGlobal(position));
}

// Uses the first id only. An empty list, or a keyword removed while the menu was open, leads to no
// signal.
void KeywordLog::openDetail(const QList<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    // Looked up in all of the store's keywords, whatever the app and country.
    const QList<TrackedKeyword> &keywords = m_store.data().keywords;
    const auto found = std::find_if(keywords.cbegin(), keywords.cend(),
                                    [&ids](const TrackedKeyword &k) { return k.id == ids.first(); });
    if (found != keywords.cend())
        Q_EMIT detailRequested(*found);
}

void KeywordLog::openTags(const QList<QUuid> &ids)
{
    // Looked up in the interface language when the sheet opens.
    const QStringList presets{tx("marka"), tx("rakip"), tx("uzun kuyruk"), tx("genel"), tx("öncelikli")};
    // Unlike openDetail, this does not stop at an empty list: on empty space the sheet opens with
    // an empty set of ids.
    openSheet(new TagSheet(m_store, QSet<QUuid>(ids.cbegin(), ids.cend()), presets, this), u"tagSheet");
}

void KeywordLog::openSheet(Sheet *sheet, QStringView name)
{
    // Each opening builds the sheet afresh; closing it discards its state.
    sheet->setObjectName(name.toString());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks input to the window under the sheet but not to other windows. The open call returns
    // immediately, so nothing after it may count on the sheet being finished.
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}

// The ids are independent of the table, so rows may be rebuilt between removals without upsetting
// the loop. An empty list removes nothing.
void KeywordLog::remove(const QList<QUuid> &ids)
{
    for (const QUuid &id : ids)
        m_store.removeKeyword(id);
}

// A click on a column without a sort key has already moved the arrow, so it must be put back; for
// the others setSort does that.
void KeywordLog::headerClicked(int column)
{
    if (const std::optional<KeywordSort::Key> key = KeywordTableModel::sortKey(column))
        sortBy(*key);
    else
        showSortIndicator();
}

void KeywordLog::showSortIndicator()
{
    // The header turns its indicator on every click; it shows the first key, and nothing else.
    const QList<KeywordSort> sort = m_model->sort();
    QHeaderView *header = m_table->horizontalHeader();
    // Keeps sortIndicatorChanged from going out, so placing the arrow is not taken for a new wish
    // to sort.
    const QSignalBlocker quiet(header);
    if (sort.isEmpty())
        header->setSortIndicator(-1, Qt::AscendingOrder);
    else
        header->setSortIndicator(KeywordTableModel::column(sort.first().key), sort.first().order);
}

// The view clears its selection on a reset without emitting selectionChanged, so m_selection still
// holds the id chosen before. If that keyword is no longer among the rows, the id is forgotten and
// will not be selected again should it return.
void KeywordLog::restoreSelection()
{
    const std::optional<int> row = m_selection ? m_model->rowOf(*m_selection) : std::nullopt;
    if (!row) {
        m_selection.reset();
        return;
    }
    const QModelIndex index = m_model->index(*row, 0);
    // Moves the current index along with the selection, so Return keeps acting on the same
    // keyword. If this emits selectionChanged, the handler stores the same id again.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
}

// The table allows a single selected row, so the first entry is the whole selection.
void KeywordLog::selectionChanged()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty())
        m_selection.reset();
    else
        m_selection = selected.first().data(KeywordTableModel::IdRole).toUuid();
}

// Visible exactly while terms are pending; with the terms a and b the text ends in "a, b".
void KeywordLog::updatePendingBar()
{
    const QStringList pending = m_store.pendingTerms();
    m_pendingBar->setVisible(!pending.isEmpty());
    m_pendingLabel->setText(fill(tx("Sıra aranıyor: %@"), pending.join(QStringLiteral(", "))));
}

void KeywordLog::updateOverlays()
{
    // The summary ignores the tag filter; the starter shows over an empty table with nothing pending.
    m_summary->setVisible(!m_store.visibleKeywords().isEmpty());
    m_starter->setVisible(m_model->rowCount() == 0 && m_store.pendingTerms().isEmpty());
}

// Divides the viewport's width among the flexible columns once the fixed 450 are taken off. At 870
// the room is 420, halfway between 350 and 490, giving 190, 150 and 80. At 1000 the room is 550
// and the ideal widths grow to 246, 190 and 112.
void KeywordLog::fitColumns()
{
    int fixed = 0;
    int minimum = 0;
    int ideal = 0;
    for (const ColumnWidth &width : columnWidths) {
        if (width.flexible) {
            minimum += width.minimum;
            ideal += width.ideal;
        } else {
            fixed += width.ideal;
        }
    }
    // Can be negative in a very narrow window; the flexible columns then take their minimum.
    const int room = m_table->viewport()->width() - fixed;
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < KeywordTableModel::columns; ++column) {
        const ColumnWidth &width = columnWidths[column];
        if (!width.flexible)
            continue;
        // Between their minimum and ideal widths the flexible columns shrink together; past the
        // ideal they share the extra room in proportion; below the minimum the table scrolls.
        int size = width.ideal;
        // Multiplying before dividing keeps the integer arithmetic from losing the proportion, and
        // rounding down keeps the sum within the room. The second division cannot be by zero, as
        // its branch is reached only when the room lies between minimum and ideal.
        if (room >= ideal)
            size = width.ideal * room / ideal;
        else if (room > minimum)
            size = width.minimum + (width.ideal - width.minimum) * (room - minimum) / (ideal - minimum);
        else
            size = width.minimum;
        header->resizeSection(column, size);
    }
}

} // namespace Zarvel
