/*
 * Checks the detail sheet of one keyword: its rank chart, its table of countries and the button
 * that adds the term in ten countries. The chart's points and version rules are computed by static
 * functions, which are tested directly and then compared with what the open sheet's chart holds.
 * The table shows the sibling keywords, those with the same term in other countries included, and
 * must grow as the button's searches are answered. open() selects the keyword's own app, so the
 * siblings belong to that app.
 */
#include "keywords/keyword_detail.h"

#include "keyword_fixture.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestKeywordDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void chartPoints_data();
    void chartPoints();
    void versionRules();
    void countryTable();
    void trackInTenCountries_data();
    void trackInTenCountries();

private:
    void open(const AppData &data, const TrackedKeyword &keyword);
    QStringList column(int index) const;

    FakeHttpServer *m_server = nullptr;
    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    std::unique_ptr<KeywordDetail> m_sheet;
};

namespace {
// The order matters: the button adds missing countries in this sequence, and the second row of
// trackInTenCountries_data() lists its searches accordingly.
const QStringList firstTen{u"us"_s, u"tr"_s, u"gb"_s, u"de"_s, u"fr"_s,
                           u"es"_s, u"it"_s, u"nl"_s, u"se"_s, u"no"_s};

TrackedKeyword in(const QString &country, const Ranks &ranks = {}, std::optional<qint64> pop = {},
                  std::optional<qint64> diff = {})
{
    TrackedKeyword k = keyword(u"focus"_s, ranks, pop, diff);
    k.country = country;
    return k;
}

MetaSnapshot snapshot(int daysAgo, std::optional<QString> version)
{
    MetaSnapshot s;
    // The time is fixed at one hour after the start of the day, so two calls with the same daysAgo
    // give equal dates. versionRules() relies on this when it compares rule dates.
    s.date = Date::fromDateTime(QDate::currentDate().addDays(-daysAgo).startOfDay().addSecs(3600));
    s.name = u"App"_s;
    s.version = std::move(version);
    return s;
}
} // namespace

void TestKeywordDetail::init()
{
    m_server = &m_fixture.renewServices().server();
}

void TestKeywordDetail::cleanup()
{
    m_sheet.reset();
    m_tracker.reset();
    QCoreApplication::sendPostedEvents();
}

void TestKeywordDetail::chartPoints_data()
{
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<QList<qint64>>("plotted");
    QTest::newRow("empty history: no points") << Ranks{} << QList<qint64>{};
    QTest::newRow("one point") << Ranks{7} << QList<qint64>{7};
    // A missing rank is plotted at 201, just below the 200 results of a search, so the line falls
    // instead of breaking off: 12, 9, 201.
    QTest::newRow("unranked last point drops to 201")
        << Ranks{12, 9, std::nullopt} << QList<qint64>{12, 9, 201};
}

void TestKeywordDetail::chartPoints()
{
    QFETCH(Ranks, ranks);
    const TrackedKeyword k = keyword(u"focus"_s, ranks);
    QList<qint64> plotted;
    const QList<RankChart::Point> points = KeywordDetail::chartPoints(k);
    for (qsizetype i = 0; i < points.size(); ++i) {
        plotted.append(points[i].rank);
        // There is one point per history entry, in the same order, so index i can be compared on
        // both sides.
        QCOMPARE(points[i].date, k.history[i].date);
    }
    QTEST(plotted, "plotted");
}

void TestKeywordDetail::open(const AppData &data, const TrackedKeyword &keyword)
{
    QVERIFY(m_fixture.start(data, keyword.appId));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_sheet = std::make_unique<KeywordDetail>(m_fixture.store(), m_fixture.net(),
                                              m_tracker->tracker.onboarding(), keyword);
    m_sheet->show();
}

void TestKeywordDetail::versionRules()
{
    // The keyword holds ranks for forestApp and for 999, which is not a tracked app and so adds no
    // rule.
    TrackedKeyword k = keyword(u"focus"_s, {3, 4}, {}, {}, QMap<qint64, qint64>{{forestApp, 2}, {999, 5}});
    AppData data = tracking({k});
    data.apps[1].name = u"Forest - Stay Focused"_s;
    // Own app: 1.0 → 2.0; the rival in the keyword's ranks: 1.0 → 1.1; a tracked app that has no
    // rank for the term: no rules.
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{
        {ownApp, {snapshot(3, u"1.0"_s), snapshot(2, u"1.0"_s), snapshot(1, u"2.0"_s)}},
        {forestApp, {snapshot(4, u"1.0"_s), snapshot(2, u"1.1"_s)}},
        {focusedApp, {snapshot(4, u"1.0"_s), snapshot(2, u"3.0"_s)}}};
    open(data, k);
    const QList<RankChart::Rule> rules = KeywordDetail::chartRules(m_fixture.store(), k);
    QCOMPARE(rules.size(), 2);
    // A rule marks a change of version, not a snapshot: the own app's first two snapshots are both
    // 1.0, so just the step to 2.0 counts. It comes first although the rival's change is a day
    // older, so the list is not ordered by date.
    QCOMPARE(rules[0], (RankChart::Rule{snapshot(1, {}).date, u"v2.0"_s, true}));
    // A rival's label starts with the first ten characters of its name, here "Forest - S", while
    // the own app's label has no name. The last value tells the two kinds apart.
    QCOMPARE(rules[1], (RankChart::Rule{snapshot(2, {}).date, u"Forest - S v1.1"_s, false}));
    auto *chart = m_sheet->findChild<RankChart *>();
    QCOMPARE(chart->rules(), rules);
    QCOMPARE(chart->points().size(), 2);
    // Line, dots and one series per rule.
    QCOMPARE(chart->chart()->series().size(), 4);
    QVERIFY(!chart->accessibleName().isEmpty());
}

QStringList TestKeywordDetail::column(int index) const
{
    auto *table = m_sheet->findChild<QTableWidget *>(u"countryTable"_s);
    QStringList texts;
    // Column 2, the change of rank, is read from the accessible text, which gives the change as a
    // plain number.
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(index == 2 ? table->item(row, index)->data(Qt::AccessibleTextRole).toString()
                                : table->item(row, index)->text());
    return texts;
}

void TestKeywordDetail::countryTable()
{
    const TrackedKeyword us = in(u"us"_s, {12, 9}, 37, 0);
    TrackedKeyword other = us;
    other.term = u"timer"_s;
    // The rows follow the store's order, de, us, tr, with the opened keyword not moved to the top.
    // "timer" is left out because its term differs, which leaves three siblings.
    open(tracking({in(u"de"_s, {5, std::nullopt}), us, other, in(u"tr"_s)}), us);
    QCOMPARE(m_sheet->findChild<QLabel *>(u"titleLabel"_s)->text(), u"\u201Cfocus\u201D"_s);
    QCOMPARE(m_sheet->size(), QSize(640, 600));
    QCOMPARE(m_sheet->siblings().size(), 3);
    QCOMPARE(column(1), (QStringList{u"200+"_s, u"#9"_s, u"200+"_s}));
    // The change is the earlier rank minus the later one, 12 - 9 = 3, so a gain is positive. It is
    // a dash for de, whose latest rank is missing, and for tr, which has no history.
    QCOMPARE(column(2), (QStringList{u"-"_s, u"3"_s, u"-"_s}));
    QCOMPARE(column(3), (QStringList{u"-"_s, u"~37"_s, u"-"_s}));
    // A difficulty of 0 is a real value and is shown as such; the dash is kept for a missing one.
    QCOMPARE(column(4), (QStringList{u"-"_s, u"0"_s, u"-"_s}));
}

void TestKeywordDetail::trackInTenCountries_data()
{
    QTest::addColumn<QStringList>("tracked");
    QTest::addColumn<QStringList>("searched");
    QTest::newRow("all ten tracked: nothing added") << firstTen << QStringList();
    // us and de are already tracked and are skipped. jp is not among the ten but stays in the
    // table, so the result is 3 + 8 = 11 rows.
    QTest::newRow("the missing ones are added in order")
        << QStringList{u"us"_s, u"de"_s, u"jp"_s}
        << QStringList{u"tr"_s, u"gb"_s, u"fr"_s, u"es"_s, u"it"_s, u"nl"_s, u"se"_s, u"no"_s};
}

void TestKeywordDetail::trackInTenCountries()
{
    QFETCH(QStringList, tracked);
    QFETCH(QStringList, searched);
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({ownApp}), {}, 20, false});
    QList<TrackedKeyword> keywords;
    for (const QString &country : tracked)
        keywords.append(in(country));
    open(tracking(keywords), keywords.first());
    auto *button = m_sheet->findChild<QPushButton *>(u"trackCountriesButton"_s);
    QCOMPARE(button->text(), u"İlk 10 ülkede takip et"_s);
    button->click();
    // With all ten tracked there is nothing to search, so no busy state is expected. Otherwise it
    // must show right after the click, before an answer can arrive.
    if (!searched.isEmpty()) {
        QVERIFY(m_sheet->isAdding());
        QCOMPARE(button->text(), u"Ekleniyor…"_s);
        QVERIFY(!button->isEnabled());
    }
    QTRY_VERIFY(!m_sheet->isAdding());
    QVERIFY(button->isEnabled());
    QStringList countries;
    for (const ReceivedRequest &request : m_server->requestsTo(u"/search"_s))
        countries.append(request.query.queryItemValue(u"country"_s));
    // Comparing whole lists proves three things at once: no tracked country is asked again, none
    // is left out, and the order is kept.
    QCOMPARE(countries, searched);
    QCOMPARE(m_sheet->siblings().size(), tracked.size() + searched.size());
    QCOMPARE(m_sheet->findChild<QTableWidget *>(u"countryTable"_s)->rowCount(),
             tracked.size() + searched.size());
}

QTEST_MAIN(TestKeywordDetail)
#include "tst_keyword_detail.moc"
