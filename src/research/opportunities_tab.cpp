#include "opportunities_tab.h"

#include "core/l10n.h"
#include "core/number_format.h"
#include "core/store.h"
#include "core/store_api.h"
#include "research/research_text.h"
#include "ui/card.h"
#include "ui/ds.h"
#include "ui/empty_card.h"
#include "ui/meter.h"
#include "ui/page.h"
#include "ui/spinner.h"
#include "ui/style.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zarvel {

namespace {
constexpr int searchLimit = 200;
constexpr int topCount = 10;
constexpr std::chrono::milliseconds pauseAfterRow{250};
constexpr int tableHeight = 360;
constexpr int goodSum = 120;
constexpr int fairSum = 80;
const QColor orange(255, 149, 0);

struct Column
{
    const char *title;
    int width;
};
constexpr Column columns[] = {
    {QT_TRID_NOOP("Kelime"), 140},
    {QT_TRID_NOOP("Fırsat"), 90},
    {QT_TRID_NOOP("Popülerlik"), 70},
    {QT_TRID_NOOP("İlk 10 ort."), 110},
    {QT_TRID_NOOP("Güncellemesiz gün"), 110},
    {QT_TRID_NOOP("İlk 10 için"), 150},
    {QT_TRID_NOOP("Sıran"), 55},
};

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

QLabel *cellLabel(const QString &text, const QColor &color = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(6, 0, 6, 0);
    if (color.isValid())
        Style::setForeground(label, color);
    return label;
}
} // namespace

qint64 OpportunitiesTab::Row::weakness() const
{
    const double a = clamp01((4.8 - avgRating) / 1.3);
    const double b = clamp01((5 - std::log10(double(std::max<qint64>(avgReviews, 1)))) / 3);
    const double d = clamp01(double(staleDays) / 730);
    return qint64(std::trunc(((0.4 * a + 0.4 * b) + 0.2 * d) * 100));
}

std::optional<OpportunitiesTab::Row> OpportunitiesTab::analyse(const QString &term,
                                                               const QList<StoreApp> &results, qint64 appId,
                                                               const QDateTime &now)
{
    if (results.isEmpty())
        return std::nullopt;
    const QList<StoreApp> top = results.mid(0, topCount);
    Row row;
    row.term = term;
    row.popularity = StoreAPI::popularityEstimate(results, term);
    qsizetype weakest = 0;
    double ratings = 0;
    qint64 counts = 0;
    qint64 ages = 0;
    qint64 dated = 0;
    for (qsizetype i = 0; i < top.size(); ++i) {
        const qint64 count = top[i].userRatingCount.value_or(0);
        if (count < top[weakest].userRatingCount.value_or(0))
            weakest = i;
        ratings += top[i].averageUserRating.value_or(0);
        counts += count;
        if (const auto age = ResearchText::daysSince(top[i].currentVersionReleaseDate, now)) {
            ages += *age;
            ++dated;
        }
    }
    row.avgRating = ratings / double(top.size());
    row.avgReviews = counts / top.size();
    row.weakestReviews = top[weakest].userRatingCount.value_or(0);
    row.weakestRating = top[weakest].averageUserRating.value_or(0);
    row.staleDays = dated > 0 ? ages / dated : 0;
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results[i].trackId == appId) {
            row.myRank = i + 1;
            break;
        }
    }
    return row;
}

QList<OpportunitiesTab::Row> OpportunitiesTab::sorted(const QList<Row> &rows)
{
    QList<Row> copy = rows;
    std::stable_sort(copy.begin(), copy.end(),
                     [](const Row &a, const Row &b) { return a.score() > b.score(); });
    return copy;
}

QColor OpportunitiesTab::band(const Row &row)
{
    const qint64 sum = row.popularity + row.weakness();
    if (sum >= goodSum)
        return DS::up();
    if (sum >= fairSum)
        return orange;
    return Style::secondary();
}

OpportunitiesTab::OpportunitiesTab(Store &store, QWidget *parent)
    : QWidget(parent), m_store(store), m_mineLoad(this)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new Page;
    layout->addWidget(page);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    auto *title = new QLabel(tx("Fırsatlar"));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(Style::font(Style::TextStyle::Title3));
    heading->addWidget(title);
    auto *explanation = new QLabel(
        tx("Popüler olup ilk 10'u zayıf kalan kelimeler en iyi fırsatlardır. \"İlk 10 için\" sütunu, ilk "
           "10'daki en zayıf uygulamanın puan sayısını gösterir."));
    explanation->setWordWrap(true);
    Style::setForeground(explanation, Style::secondary());
    heading->addWidget(explanation);
    headerRow->addLayout(heading, 1);
    m_analyseButton = new QPushButton;
    m_analyseButton->setObjectName(QStringLiteral("analyseButton"));
    m_analyseButton->setDefault(true);
    connect(m_analyseButton, &QPushButton::clicked, this, &OpportunitiesTab::analyseKeywords);
    headerRow->addWidget(m_analyseButton, 0, Qt::AlignTop);
    page->addSection(header);

    auto *entry = new QWidget;
    auto *entryRow = new QHBoxLayout(entry);
    entryRow->setContentsMargins(0, 0, 0, 0);
    m_custom = new QLineEdit;
    m_custom->setObjectName(QStringLiteral("customInput"));
    m_custom->setPlaceholderText(tx("Başka kelime dene (ör. habit tracker)"));
    m_custom->setAccessibleName(m_custom->placeholderText());
    connect(m_custom, &QLineEdit::returnPressed, this, &OpportunitiesTab::tryCustom);
    connect(m_custom, &QLineEdit::textChanged, this, &OpportunitiesTab::refresh);
    entryRow->addWidget(m_custom, 1);
    m_tryButton = new QPushButton(tx("Dene"));
    m_tryButton->setObjectName(QStringLiteral("tryButton"));
    connect(m_tryButton, &QPushButton::clicked, this, &OpportunitiesTab::tryCustom);
    entryRow->addWidget(m_tryButton);
    m_spinner = new Spinner;
    entryRow->addWidget(m_spinner);
    m_progressLabel = cellLabel({}, Style::secondary());
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    entryRow->addWidget(m_progressLabel);
    page->addSection(entry);

    m_mineLabel = cellLabel({}, Style::secondary());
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
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setMinimumSectionSize(columns[0].width);
    m_tableCard = new Card(m_table);
    page->addSection(m_tableCard);

    connect(&m_store, &Store::selectedAppChanged, this, &OpportunitiesTab::appChanged);
    connect(&m_store, &Store::changed, this, &OpportunitiesTab::refresh);
    appChanged();
}

void OpportunitiesTab::appChanged()
{
    // The running scans belong to the app selected before: their rows no longer apply.
    ++m_appGeneration;
    m_scans = 0;
    m_progress.clear();
    m_rows.clear();
    loadMine();
    fillTable();
    refresh();
}

QCoro::Task<> OpportunitiesTab::loadMine()
{
    try {
        const std::optional<qint64> id = m_store.selectedAppId();
        const quint64 generation = m_mineLoad.begin(QString::number(id.value_or(0)));
        if (!id)
            co_return;
        QPointer<OpportunitiesTab> self(this);
        const std::optional<StoreApp> record =
            co_await StoreAPI::lookup(*id, m_store.country(), m_mineLoad.context());
        if (!self || !m_mineLoad.isCurrent(generation) || !record)
            co_return;
        m_mine = Mine{record->averageUserRating.value_or(0), record->userRatingCount.value_or(0)};
        fillTable();
        refresh();
    } catch (...) {
        // A failed lookup leaves the figures as they were.
    }
}

void OpportunitiesTab::analyseKeywords()
{
    QStringList terms;
    for (const TrackedKeyword &keyword : m_store.visibleKeywords())
        terms.append(keyword.term);
    scan(terms, false);
}

void OpportunitiesTab::tryCustom()
{
    const QString term = m_custom->text();
    m_custom->clear();
    scan({term}, true);
}

QCoro::Task<> OpportunitiesTab::scan(QStringList terms, bool append)
{
    try {
        const std::optional<TrackedApp> app = m_store.selectedApp();
        if (!app)
            co_return;
        const quint64 generation = m_appGeneration;
        QPointer<OpportunitiesTab> self(this);
        ++m_scans;
        if (!append)
            m_rows.clear();
        fillTable();
        refresh();
        const qsizetype n = terms.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QString &term = terms[i];
            if (term.isEmpty())
                continue;
            m_progress = QString::number(i + 1) + u'/' + QString::number(n);
            refresh();
            QList<StoreApp> results;
            try {
                results =
                    co_await StoreAPI::search(term, m_store.country(), app->platform, searchLimit, this);
            } catch (...) {
                // A failed search skips the term.
            }
            if (!self || generation != m_appGeneration)
                co_return;
            const std::optional<Row> row = analyse(term, results, app->id, m_store.now());
            if (!row)
                continue;
            m_rows.removeIf([&term](const Row &old) { return old.term == term; });
            m_rows.append(*row);
            fillTable();
            refresh();
            // Awaited outside the condition: GCC 12 loses the frame of a co_await inside one.
            const bool paused = co_await ResearchText::pause(pauseAfterRow, this);
            if (!paused || !self || generation != m_appGeneration)
                co_return;
        }
        --m_scans;
        if (m_scans == 0)
            m_progress.clear();
        refresh();
    } catch (...) {
    }
}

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
    const bool empty = m_rows.isEmpty() && !busy;
    m_empty->setVisible(empty);
    m_tableCard->setVisible(!empty);
}

void OpportunitiesTab::fillTable()
{
    const QList<Row> rows = sorted(m_rows);
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row &row = rows[r];
        auto *term = cellLabel(row.term);
        QFont medium = term->font();
        medium.setWeight(QFont::Medium);
        term->setFont(medium);
        m_table->setCellWidget(r, 0, term);
        m_table->setCellWidget(r, 1, new Meter(row.score(), {}, band(row)));
        m_table->setCellWidget(r, 2, cellLabel(fill(tx("%lld"), row.popularity)));
        m_table->setCellWidget(
            r, 3,
            cellLabel(fixedDecimal(row.avgRating, 1) + QStringLiteral("★ · ") + compact(row.avgReviews)));
        m_table->setCellWidget(
            r, 4, cellLabel(row.staleDays < 1 ? QStringLiteral("-") : QString::number(row.staleDays)));
        auto *gap = new QWidget;
        auto *gapRow = new QHBoxLayout(gap);
        gapRow->setContentsMargins(0, 0, 0, 0);
        gapRow->setSpacing(4);
        gapRow->addWidget(cellLabel(fill(tx("%@ puan"), compact(row.weakestReviews))));
        if (m_mine) {
            const qint64 difference = row.weakestReviews - m_mine->count;
            auto *mark = difference < 1 ? cellLabel(tx("Yeterli"), DS::up())
                                        : cellLabel(u'+' + compact(difference), orange);
            mark->setObjectName(QStringLiteral("gapLabel"));
            gapRow->addWidget(mark);
        }
        gapRow->addStretch(1);
        m_table->setCellWidget(r, 5, gap);
        m_table->setCellWidget(
            r, 6,
            cellLabel(row.myRank ? u'#' + QString::number(*row.myRank) : QStringLiteral("-"),
                      Style::secondary()));
    }
}

} // namespace Zarvel
