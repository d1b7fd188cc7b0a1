/*
 * Rates keywords for the selected app and lists them in a table, best score first.
 * analyseKeywords() scans the visible keywords and replaces the rows, while tryCustom() scans one
 * typed term and adds to them; both go through scan(). The scan hands its rows one at a time to
 * analysed(), which keeps them in m_rows in order of arrival, and fillTable() sorts a copy and
 * rebuilds the cells. refresh() covers the controls around the table, so a change of m_rows or
 * m_mine needs both calls. Selecting another app stops the scan and empties the rows.
 */
#include "opportunities_tab.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "ui/card.h"
#include "ui/clamped_label.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/failure_line.h"
#include "ui/meter.h"
#include "ui/page.h"
#include "ui/page_header.h"
#include "ui/spinner.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int tableHeight = 360;
// Both limits apply to popularity plus weakness, as summed in band().
constexpr int goodSum = 120;
constexpr int fairSum = 80;
constexpr int cellMargin = 6;

// The title is only marked for translation here, because the array is a compile-time constant; the
// constructor translates it with tx().
struct Column
{
    const char *title;
    int width;
};
// The order is tied to the column numbers written out in fillTable(), so a column that is moved or
// inserted here must be moved there too.
constexpr Column columns[] = {
    {QT_TRID_NOOP("Kelime"), 140},
    {QT_TRID_NOOP("Fırsat"), 90},
    {QT_TRID_NOOP("Popülerlik"), 70},
    {QT_TRID_NOOP("İlk 10 ort."), 110},
    {QT_TRID_NOOP("Güncellemesiz gün"), 110},
    {QT_TRID_NOOP("İlk 10 için"), 150},
    {QT_TRID_NOOP("Sıran"), 55},
};

// The default colour is invalid and leaves the label's own colour in place. Plain text keeps
// markup in a text literal.
QLabel *cellLabel(const QString &text, const QColor &color = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(cellMargin, 0, cellMargin, 0);
    if (color.isValid())
        DS::setForeground(label, color);
    return label;
}

// The term on one line: a long one ends in an ellipsis and reads whole in its tooltip.
QWidget *termCell(const QString &term)
{
    auto *cell = new QWidget;
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(cellMargin, 0, cellMargin, 0);
    auto *label = new ClampedLabel(term, 1);
    label->setObjectName(QStringLiteral("termLabel"));
    QFont medium = label->font();
    medium.setWeight(QFont::Medium);
    label->setFont(medium);
    label->setToolTip(term);
    row->addWidget(label, 1, Qt::AlignVCenter);
    return cell;
}

// A cell of figures: digits of equal width, so that the column's numbers line up.
QLabel *numberLabel(const QString &text, const QColor &color = {})
{
    QLabel *label = cellLabel(text, color);
    label->setFont(DS::monospacedDigits(label->font()));
    return label;
}
} // namespace

// Works on a copy, so m_rows keeps its order of arrival. The stable sort leaves rows of equal
// score in that order, so they do not swap places between two fills.
QList<OpportunitiesTab::Row> OpportunitiesTab::sorted(const QList<Row> &rows)
{
    QList<Row> copy = rows;
    std::stable_sort(copy.begin(), copy.end(),
                     [](const Row &a, const Row &b) { return a.score() > b.score(); });
    return copy;
}

// Both limits are inclusive. A popularity of 70 with a weakness of 50 gives 120 and the best
// colour; a sum of 119 gets the middle one, as does 80, and 79 falls to the plain one.
QColor OpportunitiesTab::band(const Row &row)
{
    const qint64 sum = row.popularity + row.weakness();
    if (sum >= goodSum)
        return DS::up();
    if (sum >= fairSum)
        return DS::caution();
    return DS::secondary();
}

OpportunitiesTab::OpportunitiesTab(Store &store, Net net, QWidget *parent)
    : QWidget(parent), m_store(store), m_scan(new OpportunityScan(store, net, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    auto *header = new PageHeader(
        tx("Fırsatlar"),
        tx("Popüler olup ilk 10'u zayıf kalan kelimeler en iyi fırsatlardır. \"İlk 10 için\" sütunu, "
           "ilk 10'daki en zayıf uygulamanın puan sayısını gösterir."));
    m_analyseButton = new QPushButton;
    m_analyseButton->setObjectName(QStringLiteral("analyseButton"));
    m_analyseButton->setDefault(true);
    connect(m_analyseButton, &QPushButton::clicked, this, &OpportunitiesTab::analyseKeywords);
    header->addTrailing(m_analyseButton);
    page->addSection(header);

    auto *entry = new QWidget;
    auto *entryRow = new QHBoxLayout(entry);
    entryRow->setContentsMargins(0, 0, 0, 0);
    m_custom = new QLineEdit;
    m_custom->setObjectName(QStringLiteral("customInput"));
    m_custom->setPlaceholderText(tx("Başka kelime dene (ör. habit tracker)"));
    m_custom->setAccessibleName(m_custom->placeholderText());
    connect(m_custom, &QLineEdit::returnPressed, this, &OpportunitiesTab::tryCustom);
    // Typing has to refresh the controls because the try button is enabled only while the field
    // has text.
    connect(m_custom, &QLineEdit::textChanged, this, &OpportunitiesTab::refresh);
    entryRow->addWidget(m_custom, 1);
    m_tryButton = new QPushButton(tx("Dene"));
    m_tryButton->setObjectName(QStringLiteral("tryButton"));
    connect(m_tryButton, &QPushButton::clicked, this, &OpportunitiesTab::tryCustom);
    entryRow->addWidget(m_tryButton);
    m_spinner = new Spinner;
    entryRow->addWidget(m_spinner);
    m_progressLabel = cellLabel({}, DS::secondary());
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    entryRow->addWidget(m_progressLabel);
    page->addSection(entry);
    m_failure = new FailureLine;
    page->addSection(m_failure);

    m_mineLabel = cellLabel({}, DS::secondary());
    m_mineLabel->setObjectName(QStringLiteral("mineLabel"));
    m_mineLabel->setContentsMargins(0, 0, 0, 0);
    page->addSection(m_mineLabel);

    m_empty = new EmptyCard(QStringLiteral("scope"), tx("Henüz analiz yok"),
                            tx("Takip ettiğin kelimelerin ilk 10'una bakmak için Analiz et düğmesine bas."));
    page->addSection(m_empty);

    m_table = new QTableWidget(0, int(std::size(columns)));
    m_table->setObjectName(QStringLiteral("opportunityTable"));
    m_table->setAccessibleName(tx("Fırsatlar"));
    m_table->setMinimumHeight(tableHeight);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    QStringList titles;
    for (int i = 0; i < int(std::size(columns)); ++i) {
        titles.append(tx(columns[i].title));
        m_table->setColumnWidth(i, columns[i].width);
    }
    m_table->setHorizontalHeaderLabels(titles);
    // The term column takes the width the fixed columns leave over.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setMinimumSectionSize(columns[0].width);
    m_tableCard = new Card(m_table);
    page->addSection(m_tableCard);

    connect(m_scan, &OpportunityScan::searching, this, [this](qsizetype index, qsizetype total) {
        m_progress = QString::number(index) + u'/' + QString::number(total);
        refresh();
    });
    connect(m_scan, &OpportunityScan::analysed, this, &OpportunitiesTab::analysed);
    connect(m_scan, &OpportunityScan::finished, this, &OpportunitiesTab::finished);
    // A failure ends the scan like finished() does, which also clears the progress text. Rows
    // analysed before it stay in the table.
    connect(m_scan, &OpportunityScan::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        finished();
    });
    // The table is filled again because the column on reaching the top ten compares each row with
    // m_mine.
    connect(m_scan, &OpportunityScan::mineLoaded, this, [this](const Mine &mine) {
        m_mine = mine;
        fillTable();
        refresh();
    });
    connect(&m_store, &Store::selectedAppChanged, this, &OpportunitiesTab::appChanged);
    connect(&m_store, &Store::changed, this, &OpportunitiesTab::refresh);
    // Doubles as the first load. It runs after the connections are made, so that the mineLoaded
    // signal of this load finds its handler.
    appChanged();
}

void OpportunitiesTab::appChanged()
{
    // The running scans belong to the app selected before: their rows no longer apply.
    m_scan->stop();
    m_progress.clear();
    m_rows.clear();
    m_failure->setMessage({});
    // The result comes back through the mineLoaded signal.
    m_scan->loadMine(m_store.selectedAppId());
    fillTable();
    refresh();
}

void OpportunitiesTab::analyseKeywords()
{
    QStringList terms;
    for (const TrackedKeyword &keyword : m_store.visibleKeywords())
        terms.append(keyword.term);
    scan(terms, false);
}

// The text is read before the field is cleared. clear() also fires textChanged, so refresh() runs
// and disables the try button.
void OpportunitiesTab::tryCustom()
{
    const QString term = m_custom->text();
    m_custom->clear();
    scan({term}, true);
}

// With append false the old rows go first, otherwise the new ones join them. Without a selected
// app it returns before it touches the rows or the message.
void OpportunitiesTab::scan(const QStringList &terms, bool append)
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    if (!app)
        return;
    if (!append)
        m_rows.clear();
    m_failure->setMessage({});
    m_scan->start(terms, *app);
    // Needed even before the first result, since the rows may just have been cleared.
    fillTable();
    refresh();
}

// Removing the old row first keeps one row for each term, so a term tried twice is updated rather
// than listed twice. The new row goes to the end, which matters only between equal scores.
void OpportunitiesTab::analysed(const Row &row)
{
    m_rows.removeIf([&row](const Row &old) { return old.term == row.term; });
    m_rows.append(row);
    fillTable();
    refresh();
}

void OpportunitiesTab::finished()
{
    m_progress.clear();
    refresh();
}

// Sets the controls from the current state without touching the table's cells, so it is cheap
// enough to run at each key press and scan step.
void OpportunitiesTab::refresh()
{
    const bool busy = running();
    m_analyseButton->setText(m_rows.isEmpty() ? tx("Analiz et") : tx("Yeniden analiz et"));
    m_analyseButton->setEnabled(!busy && !m_store.visibleKeywords().isEmpty());
    m_tryButton->setEnabled(!busy && !m_custom->text().isEmpty());
    m_spinner->setVisible(busy);
    m_progressLabel->setVisible(busy);
    m_progressLabel->setText(m_progress);
    m_mineLabel->setVisible(m_mine.has_value());
    if (m_mine)
        m_mineLabel->setText(fill(tx("Senin uygulaman: %@★ · %@ puan"), fixedDecimal(m_mine->rating, 1),
                                  compact(m_mine->count)));
    // A running scan without rows counts as not empty: the table shows with its headers, and the
    // card that asks for an analysis stays away.
    const bool empty = m_rows.isEmpty() && !busy;
    m_empty->setVisible(empty);
    m_tableCard->setVisible(!empty);
}

// Builds new widgets for every cell on each call. The table owns its cell widgets, so
// setCellWidget() disposes of the one it replaces and a smaller row count removes those of the
// dropped rows.
void OpportunitiesTab::fillTable()
{
    const QList<Row> rows = sorted(m_rows);
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row &row = rows[r];
        m_table->setCellWidget(r, 0, termCell(row.term));
        m_table->setCellWidget(r, 1, new Meter(row.score(), {}, band(row)));
        m_table->setCellWidget(r, 2, numberLabel(fill(tx("%lld"), row.popularity)));
        m_table->setCellWidget(
            r, 3,
            numberLabel(fixedDecimal(row.avgRating, 1) + QStringLiteral("★ · ") + compact(row.avgReviews)));
        // Less than one full day shows as "-".
        m_table->setCellWidget(
            r, 4, numberLabel(row.staleDays < 1 ? QStringLiteral("-") : QString::number(row.staleDays)));
        auto *gap = new QWidget;
        auto *gapRow = new QHBoxLayout(gap);
        gapRow->setContentsMargins(0, 0, 0, 0);
        gapRow->setSpacing(4);
        gapRow->addWidget(numberLabel(fill(tx("%@ puan"), compact(row.weakestReviews))));
        // Compares the weakest app of the top ten with the user's own app. With 500 ratings
        // against 320 the difference is 180 and shows with a plus sign; at 500 against 500 it is 0
        // and counts as enough, as does a negative one. Until m_mine is known the cell holds just
        // the rating count.
        if (m_mine) {
            const qint64 difference = row.weakestReviews - m_mine->count;
            auto *mark = difference < 1 ? cellLabel(tx("Yeterli"), DS::up())
                                        : cellLabel(u'+' + compact(difference), DS::caution());
            mark->setObjectName(QStringLiteral("gapLabel"));
            gapRow->addWidget(mark);
        }
        // The trailing stretch keeps both labels together at the start of the cell.
        gapRow->addStretch(1);
        m_table->setCellWidget(r, 5, gap);
        // An app without a rank for the term gets "-" in place of a number.
        m_table->setCellWidget(
            r, 6,
            numberLabel(row.myRank ? u'#' + QString::number(*row.myRank) : QStringLiteral("-"),
                        DS::secondary()));
    }
}

} // namespace Zarvel
