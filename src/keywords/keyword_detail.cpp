/*
 * Shows one tracked keyword: a rank chart, a table of the countries where the same term is
 * tracked, and a button that tracks it in more. The sheet works on the copy of the keyword it was
 * given, while refresh() runs once at construction and again whenever the store changes,
 * rebuilding the table from siblings() and the chart only if its version rules differ. The button
 * starts a coroutine through m_runner; setAdding() blocks it until the runner reports the end,
 * whether finished or failed.
 */
#include "keyword_detail.h"

#include "services/onboarding.h"

#include "core/countries.h"
#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/ranks.h"
#include "core/store.h"
#include "ui/change_badge.h"
#include "ui/ds.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zarvel {

namespace {
constexpr QSize sheetSize(640, 600);
constexpr int stackSpacing = 14;
constexpr int chartHeight = 180;
constexpr qsizetype rivalNameLength = 10;
constexpr qsizetype trackedCountries = 10;

// Enabled is the only flag, so the cell can be neither selected nor edited but is not greyed out.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}
} // namespace

// The base class is initialised before the members, so the title reads the term before the keyword
// is moved into m_keyword. From there on only m_keyword may be used.
KeywordDetail::KeywordDetail(Store &store, Net net, Onboarding &onboarding, TrackedKeyword keyword,
                             QWidget *parent)
    : Sheet(u'\u201C' + keyword.term + u'\u201D', sheetSize, DS::TextStyle::Title, parent), m_store(store),
      m_onboarding(onboarding), m_keyword(std::move(keyword)), m_runner(net.pace), m_chart(new RankChart),
      m_table(new QTableWidget(0, 5)), m_track(new QPushButton)
{
    // The term is the user's own text, shown as it stands.
    titleLabel()->setTextFormat(Qt::PlainText);
    column()->setSpacing(stackSpacing);
    auto *history = DS::plainLabel(QStringLiteral("historyLabel"),
                                   fill(tx("Sıralama geçmişi · %@"), countryName(m_keyword.country)));
    history->setFont(DS::font(DS::TextStyle::Headline));
    column()->addWidget(history);
    m_chart->setFixedHeight(chartHeight);
    column()->addWidget(m_chart);
    auto *countriesTitle = new QLabel(tx("Ülkelere göre"));
    countriesTitle->setObjectName(QStringLiteral("countriesLabel"));
    countriesTitle->setFont(DS::font(DS::TextStyle::Headline));
    column()->addWidget(countriesTitle);

    m_table->setObjectName(QStringLiteral("countryTable"));
    m_table->setAccessibleName(tx("Ülkelere göre"));
    // The order must match the column numbers 0 to 4 that refresh() fills.
    m_table->setHorizontalHeaderLabels(
        {tx("Ülke"), tx("Sıra"), tx("Değişim"), tx("Popülerlik"), tx("Zorluk")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionsClickable(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    column()->addWidget(m_table, 1);

    m_track->setObjectName(QStringLiteral("trackCountriesButton"));
    m_track->setAutoDefault(false);
    connect(m_track, &QPushButton::clicked, this, &KeywordDetail::trackInTenCountries);
    footer()->addWidget(m_track);
    addCloseButton(tx("Kapat"));

    // Gives the button its first text, as it is created without one.
    setAdding(false);
    // Both outcomes must release the button, or it would stay disabled after a failed run.
    connect(&m_runner, &Runner::finished, this, [this] { setAdding(false); });
    connect(&m_runner, &Runner::failed, this, [this] { setAdding(false); });
    connect(&m_store, &Store::changed, this, &KeywordDetail::refresh);
    refresh();
}

// A check without a rank still yields a point, placed at unrankedRank, so the history keeps one
// point per entry.
QList<RankChart::Point> KeywordDetail::chartPoints(const TrackedKeyword &keyword)
{
    QList<RankChart::Point> points;
    for (const RankPoint &point : keyword.history)
        points.append({point.date, point.rank.value_or(RankChart::unrankedRank)});
    return points;
}

// Asks for the marks of the keyword's own app and of the rivals that have ranks. An own mark keeps
// its bare label; a rival's is preceded by the start of its name, so "Photo Editor" with the label
// "2.1" becomes "Photo Edit 2.1".
QList<RankChart::Rule> KeywordDetail::chartRules(const Store &store, const TrackedKeyword &keyword)
{
    QList<qint64> apps{keyword.appId};
    if (keyword.rivalRanks)
        apps += keyword.rivalRanks->keys();
    QList<RankChart::Rule> rules;
    for (const VersionMark &mark : store.versionMarks(apps)) {
        const bool own = mark.appId == keyword.appId;
        rules.append({mark.date,
                      own ? mark.label
                          : Graphemes::left(store.appName(mark.appId), rivalNameLength) + u' ' + mark.label,
                      own});
    }
    return rules;
}

// Includes the opened keyword itself while the store still has it; once all of them are removed
// the list, and so the table, is empty.
QList<TrackedKeyword> KeywordDetail::siblings() const
{
    QList<TrackedKeyword> list;
    for (const TrackedKeyword &k : m_store.data().keywords) {
        if (k.appId == m_keyword.appId && k.term == m_keyword.term)
            list.append(k);
    }
    return list;
}

void KeywordDetail::refresh()
{
    // The chart shows the copy taken at opening; its version rules and the table follow the store.
    const QList<RankChart::Rule> rules = chartRules(m_store, m_keyword);
    // The empty-series test forces the first drawing, when a keyword without version marks may
    // compare equal. Later store changes redraw only for new rules.
    if (m_chart->chart()->series().isEmpty() || rules != m_chart->rules())
        m_chart->setData(chartPoints(m_keyword), rules, Date::fromDateTime(m_store.now()));
    const QList<TrackedKeyword> rows = siblings();
    m_table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const TrackedKeyword &k = rows[row];
        const std::optional<qint64> rank = k.currentRank();
        m_table->setItem(row, 0, cell(countryName(k.country)));
        m_table->setItem(row, 1, cell(Ranks::text(rank)));
        auto *badge = new ChangeBadge(k.change());
        // The table owns the badge and deletes the one it replaces, so repeated refreshes do not
        // pile up widgets.
        m_table->setCellWidget(row, 2, badge);
        // The badge draws the change; the cell only tells a screen reader.
        QTableWidgetItem *change = cell(QString());
        change->setData(Qt::AccessibleTextRole, badge->text());
        m_table->setItem(row, 2, change);
        // A popularity of 40 reads "~40", marking it as an estimate; a missing value reads "-".
        m_table->setItem(row, 3, cell(k.popularity ? fill(tx("~%lld"), *k.popularity) : QStringLiteral("-")));
        m_table->setItem(row, 4, cell(k.difficulty ? QString::number(*k.difficulty) : QStringLiteral("-")));
    }
}

void KeywordDetail::setAdding(bool adding)
{
    m_adding = adding;
    m_track->setText(adding ? tx("Ekleniyor…") : tx("İlk 10 ülkede takip et"));
    m_track->setEnabled(!adding);
}

void KeywordDetail::trackInTenCountries()
{
    QStringList codes;
    // Takes the codes from the front of the country list, so that list's order decides which ones
    // are tracked; a shorter list simply gives fewer.
    for (const Country &country : countries().mid(0, trackedCountries))
        codes.append(country.code);
    // Comes before the launch, so the runner's closing signal is what leaves the button enabled.
    setAdding(true);
    m_runner.launch(&KeywordDetail::track, this, codes);
}

// The codes are taken by value because the coroutine can outlive the caller's local list; a
// reference would dangle after the first suspension.
QCoro::Task<> KeywordDetail::track(Run run, QStringList codes)
{
    // A closed sheet leaves the addition to finish in the store.
    co_await run(m_onboarding.addKeywords(m_keyword.term, std::move(codes)));
}

} // namespace Zarvel
