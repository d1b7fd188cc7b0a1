/*
 * Compares the selected app's ranks with a chosen rival's, term by term. run() clears the old rows
 * and starts the scan, which reports back through signals: each found row is appended to m_rows
 * and the table is redrawn, and the end or a failure resets the running state. m_rows stays in the
 * order found, while showRows() sorts a copy for display. Store changes refill the picker and
 * redraw the rows, so the choice of rivals and the tracked marks keep up with the store.
 */
#include "gap_sheet.h"

#include "services/onboarding.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "ui/ds.h"
#include "ui/eliding_combo_box.h"
#include "ui/failure_line.h"
#include "ui/spinner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(760, 600);
constexpr int stackSpacing = 10;
constexpr int pickerWidth = 360;
constexpr int rankWidth = 70;
constexpr int statusWidth = 80;
constexpr int trackWidth = 90;
// Takes the place of a missing rank when gaps are computed, so a term without a rank counts as one
// far down the list.
constexpr qint64 absentRank = 250;
constexpr qint64 opportunityRank = 50;

// columnCount comes last and so equals the number of real columns, 5; a new column has to go
// before it.
enum Column { termColumn, rivalColumn, meColumn, statusColumn, trackColumn, columnCount };

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Enabled is the only flag, so a cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
} // namespace

GapSheet::GapSheet(Store &store, Net net, Onboarding &onboarding, QWidget *parent)
    : Sheet(tx("Kelime boşluğu"), sheetSize, DS::TextStyle::Title2, parent), m_store(store),
      m_onboarding(onboarding), m_scan(store, net),
      m_noRivals(new QLabel(tx("Önce + düğmesiyle rakip uygulama ekle."))), m_picker(new ElidingComboBox),
      m_analyze(new QPushButton(tx("Analiz et"))), m_spinner(new Spinner), m_statusLabel(new QLabel),
      m_table(new QTableWidget(0, columnCount)), m_trackAll(new QPushButton(tx("Tüm fırsatları takip et")))
{
    column()->setSpacing(stackSpacing);
    auto *about = new QLabel(tx("Kelimeler rakibin adından ve açıklamasından gelir. Rakibin önde olduğu "
                                "kelimeler en üstte durur."));
    about->setObjectName(QStringLiteral("aboutLabel"));
    about->setWordWrap(true);
    about->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(about, DS::secondary());
    column()->addWidget(about);
    m_noRivals->setObjectName(QStringLiteral("noRivalsLabel"));
    DS::setForeground(m_noRivals, DS::secondary());
    column()->addWidget(m_noRivals);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tx("Rakip"));
    row->addWidget(label);
    m_picker->setObjectName(QStringLiteral("rivalPicker"));
    m_picker->setAccessibleName(tx("Rakip"));
    m_picker->setMaximumWidth(pickerWidth);
    label->setBuddy(m_picker);
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        const QVariant id = m_picker->itemData(index);
        // The "Seç" entry is added without data, so its QVariant is invalid and choosing it clears
        // the rival.
        m_rivalId = id.isValid() ? std::optional<qint64>(id.toLongLong()) : std::nullopt;
        updateButtons();
    });
    row->addWidget(m_picker, 1);
    m_analyze->setObjectName(QStringLiteral("analyzeButton"));
    m_analyze->setDefault(true);
    connect(m_analyze, &QPushButton::clicked, this, &GapSheet::run);
    row->addWidget(m_analyze);
    m_spinner->setObjectName(QStringLiteral("runningSpinner"));
    row->addWidget(m_spinner);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    DS::setForeground(m_statusLabel, DS::secondary());
    row->addWidget(m_statusLabel);
    row->addStretch(1);
    column()->addLayout(row);
    m_failure = new FailureLine;
    column()->addWidget(m_failure);

    m_table->setObjectName(QStringLiteral("gapTable"));
    m_table->setAccessibleName(tx("Kelime boşluğu"));
    m_table->setHorizontalHeaderLabels({tx("Kelime"), tx("Rakip"), tx("Sen"), tx("Durum"), QString()});
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(false);
    // The term column takes whatever width the four fixed columns leave.
    header->setSectionResizeMode(termColumn, QHeaderView::Stretch);
    for (const auto &[index, width] :
         {std::pair{rivalColumn, rankWidth}, std::pair{meColumn, rankWidth},
          std::pair{statusColumn, statusWidth}, std::pair{trackColumn, trackWidth}}) {
        header->setSectionResizeMode(index, QHeaderView::Fixed);
        header->resizeSection(index, width);
    }
    column()->addWidget(m_table, 1);

    m_trackAll->setObjectName(QStringLiteral("trackAllButton"));
    m_trackAll->setAutoDefault(false);
    connect(m_trackAll, &QPushButton::clicked, this, &GapSheet::trackAll);
    footer()->addWidget(m_trackAll);
    addCloseButton(tx("Kapat"));

    connect(
        &m_scan, &GapScan::searching, this, [this](qsizetype index, qsizetype total, const QString &term) {
            // Reads like "3/40: term" for index 3 of 40.
            setStatus(QString::number(index) + u'/' + QString::number(total) + QStringLiteral(": ") + term);
        });
    connect(&m_scan, &GapScan::found, this, [this](const GapRow &found) {
        m_rows.append(found);
        showRows();
        Q_EMIT rowsChanged();
    });
    // showRunning() asks the scan itself, so running() has to be false by the time finished or
    // failed is emitted, or the spinner would stay.
    connect(&m_scan, &GapScan::finished, this, [this] {
        showRunning();
        setStatus(QString());
    });
    connect(&m_scan, &GapScan::failed, this, [this](const QString &message) {
        m_failure->setMessage(message);
        showRunning();
        setStatus(QString());
    });
    connect(&m_store, &Store::changed, this, [this] {
        fillPicker();
        showRows();
    });
    fillPicker();
    showRunning();
    showRows();
}

// Larger means the rival is further ahead. A rival at 10 with no own rank gives 250 - 10 = 240; an
// own rank of 5 against 30 gives -25; two missing ranks give 0.
qint64 GapSheet::gapKey(const GapRow &row)
{
    return row.me.value_or(absentRank) - row.rival.value_or(absentRank);
}

// The rival must be within the first 50 and strictly better. Rival 12 against 40 counts, as does
// 12 against no rank; 60 against no rank does not, nor does a tie.
bool GapSheet::isOpportunity(const GapRow &row)
{
    return row.rival && *row.rival <= opportunityRank && (!row.me || *row.rival < *row.me);
}

// A tie is not ahead. Own rank 90 against a rival at 60 is neither ahead nor an opportunity, and
// the table shows a dash for it.
bool GapSheet::isAhead(const GapRow &row)
{
    return row.me && (!row.rival || *row.me < *row.rival);
}

QList<GapSheet::GapRow> GapSheet::sorted(QList<GapRow> rows)
{
    // Stable, so terms with equal gaps keep the order in which they were found and do not swap
    // places between redraws.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GapRow &a, const GapRow &b) { return gapKey(a) > gapKey(b); });
    return rows;
}

QString GapSheet::opportunities(const QList<GapRow> &rows)
{
    QStringList terms;
    for (const GapRow &row : rows) {
        if (isOpportunity(row))
            terms.append(row.term);
    }
    return terms.join(u',');
}

QList<TrackedApp> GapSheet::rivals() const
{
    QList<TrackedApp> list;
    const std::optional<qint64> selected = m_store.selectedAppId();
    for (const TrackedApp &app : m_store.data().apps) {
        // With no app selected the optional is empty and differs from each id, so the list holds
        // all apps.
        if (app.id != selected)
            list.append(app);
    }
    return list;
}

void GapSheet::setRivalId(std::optional<qint64> id)
{
    m_rivalId = id;
    // findData gives -1 for an id that is not listed, and max turns that into 0, the "Seç" entry.
    // Setting the index in code does not emit activated, so m_rivalId is set by hand above.
    m_picker->setCurrentIndex(id ? std::max(0, m_picker->findData(*id)) : 0);
    updateButtons();
}

void GapSheet::showEvent(QShowEvent *event)
{
    Sheet::showEvent(event);
    const QList<TrackedApp> list = rivals();
    // Runs at each show event, so reopening the sheet goes back to the first rival.
    setRivalId(list.isEmpty() ? std::nullopt : std::optional<qint64>(list.first().id));
}

void GapSheet::fillPicker()
{
    const QList<TrackedApp> list = rivals();
    const QSignalBlocker quiet(m_picker);
    m_picker->clear();
    m_picker->addItem(tx("Seç"));
    for (const TrackedApp &app : list)
        m_picker->addItem(app.name, app.id);
    // A rival that is no longer among the choices (removed, or now the selected app) is no longer
    // chosen: the picker says "Seç" and there is nothing to analyse.
    if (m_rivalId && m_picker->findData(*m_rivalId) < 0)
        m_rivalId.reset();
    m_picker->setCurrentIndex(m_rivalId ? m_picker->findData(*m_rivalId) : 0);
    m_noRivals->setVisible(list.isEmpty());
    updateButtons();
}

void GapSheet::run()
{
    const std::optional<TrackedApp> own = m_store.selectedApp();
    const QList<TrackedApp> list = rivals();
    // The rival is looked up again by id, because the scan needs the whole record and m_rivalId
    // holds only the id.
    const auto rival = std::find_if(list.cbegin(), list.cend(),
                                    [this](const TrackedApp &app) { return m_rivalId == app.id; });
    if (!m_rivalId || !own || rival == list.cend())
        return;
    // Emptied before the scan starts, so that rows of the former rival do not mix with the new
    // ones.
    m_rows.clear();
    showRows();
    Q_EMIT rowsChanged();
    setStatus(tx("Rakip okunuyor…"));
    m_failure->setMessage({});
    // The scan keeps the rival, the app and its platform it started with.
    m_scan.start(*rival, *own);
    // Has to follow start(), since it reads the running state from the scan.
    showRunning();
}

void GapSheet::trackAll()
{
    // In the order found, not the table's.
    m_onboarding.addKeywords(opportunities(m_rows));
}

void GapSheet::showRunning()
{
    const bool running = m_scan.running();
    m_spinner->setVisible(running);
    m_statusLabel->setVisible(running);
    updateButtons();
}

void GapSheet::setStatus(const QString &status)
{
    m_status = status;
    m_statusLabel->setText(status);
    Q_EMIT statusChanged();
}

void GapSheet::updateButtons()
{
    // Disabled during a scan, so the button cannot start a second one over the first.
    m_analyze->setEnabled(m_rivalId.has_value() && !m_scan.running());
    m_trackAll->setEnabled(!m_rows.isEmpty());
}

// Rebuilds the whole table, because one new row can move others in the sorted order. It runs for
// each found row and each store change, and reads only m_rows and the store.
void GapSheet::showRows()
{
    const QList<GapRow> shown = sorted(m_rows);
    QStringList tracked;
    for (const TrackedKeyword &k : m_store.visibleKeywords())
        tracked.append(k.term);
    // Existing rows are kept and overwritten below, so a row may still hold the cells of another
    // term from the last pass.
    m_table->setRowCount(int(shown.size()));
    const QFont digits = DS::monospacedDigits(m_table->font());
    for (int i = 0; i < shown.size(); ++i) {
        const GapRow &row = shown[i];
        QTableWidgetItem *term = cell(row.term);
        QFont medium = term->font();
        medium.setWeight(QFont::Medium);
        term->setFont(medium);
        m_table->setItem(i, termColumn, term);
        m_table->setItem(i, rivalColumn, cell(Ranks::text(row.rival)));
        m_table->setItem(i, meColumn, cell(Ranks::text(row.me)));
        QTableWidgetItem *state = nullptr;
        if (isOpportunity(row)) {
            state = cell(tx("Fırsat"));
            state->setForeground(DS::caution());
        } else if (isAhead(row)) {
            state = cell(tx("Öndesin"));
            state->setForeground(DS::up());
        } else {
            state = cell(QStringLiteral("-"));
            state->setForeground(DS::secondary());
        }
        m_table->setItem(i, statusColumn, state);
        // The digits font gives figures equal width, so ranks line up down the column.
        for (const int rankColumn : {rivalColumn, meColumn})
            m_table->item(i, rankColumn)->setFont(digits);
        if (tracked.contains(row.term)) {
            // Setting an item does not remove a cell widget, so a button left from the last pass
            // would still cover the mark.
            m_table->removeCellWidget(i, trackColumn);
            QTableWidgetItem *mark = cell(tx("Takipte"));
            mark->setForeground(DS::secondary());
            m_table->setItem(i, trackColumn, mark);
        } else {
            // The empty item replaces a "Takipte" mark that the last pass may have left here,
            // which would otherwise sit behind the button.
            m_table->setItem(i, trackColumn, cell(QString()));
            auto *track = new QPushButton(tx("Takip et"));
            track->setObjectName(QStringLiteral("trackTermButton"));
            track->setAutoDefault(false);
            // The buttons share one object name; this property tells which term each belongs to.
            track->setProperty("term", row.term);
            // The term is captured as a copy because row refers into the local list, which is gone
            // when the click comes.
            connect(track, &QPushButton::clicked, this,
                    [this, term = row.term] { m_onboarding.addKeywords(term); });
            m_table->setCellWidget(i, trackColumn, track);
        }
    }
    // The "track all" button depends on whether there are rows, so its state is refreshed after
    // each redraw.
    updateButtons();
}

} // namespace Zarvel
