/*
 * Feeds hand-built keywords and app data to the TodayRules functions and compares the jobs,
 * movers, passes and listing edits that come back. The helpers give a quiet baseline, data
 * refreshed at a fixed moment and filler keywords that set off no job, so a job in a result comes
 * from what the test added or took away. The fixed moment is passed in as an argument, which keeps
 * the real clock out of the results. A slot ending in _data fills a table, and Qt Test runs the
 * slot of the same name once for each row.
 */
#include "core/l10n.h"
#include "support/data_fixture.h"
#include "today/today_rules.h"
#include "ui/ds.h"

#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

// Lets the keyword list be a column of a test table. The macro specialises a Qt template, so it
// has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Zarvel::TrackedKeyword>)

namespace {
constexpr qint64 ownApp = 100;
constexpr qint64 rivalApp = 200;
constexpr double day = 86400;
// Noon in Istanbul, where the refresh of the test data happened.
const QDateTime now(QDate(2024, 6, 12), QTime(12, 0), QTimeZone("Europe/Istanbul"));

// Steps back in plain seconds and takes fractions: daysAgo(0.5) is 43200 seconds before noon,
// which is local midnight.
Date daysAgo(double days)
{
    return Date{Date::fromDateTime(now).seconds - days * day};
}

// Ranks oldest first, one point a day ending today.
TrackedKeyword ranked(const QString &term, const QList<std::optional<qint64>> &ranks)
{
    TrackedKeyword keyword = trackedKeyword(ownApp, term, u"us"_s);
    // The last rank lands on now and earlier ones a day apart before it: {30, 40} puts 30 at
    // daysAgo(1) and 40 at daysAgo(0). An empty optional stays in the history as a point without a
    // rank.
    for (qsizetype index = 0; index < ranks.size(); ++index)
        keyword.history.append({daysAgo(double(ranks.size() - 1 - index)), ranks.at(index)});
    return keyword;
}

// The last refresh equals the fixed moment, so no refresh job appears unless a test changes it.
// The app name can be set because the near-top-ten rule compares the term with it.
AppData refreshedData(const QString &appName = u"Notes"_s)
{
    AppData data;
    data.apps = {trackedApp(ownApp, appName), trackedApp(rivalApp, u"Rival Notes"_s)};
    data.lastRefresh = daysAgo(0);
    return data;
}

// Twenty keywords are above the limit of 15, so the few-keywords job stays out. A filler holds
// rank 50 on both days: no fall, not between 11 and 20, and not without a rank. Fillers go behind
// the given keywords, which keep their places, and a list already at the size comes back
// unchanged.
QList<TrackedKeyword> padded(QList<TrackedKeyword> keywords, qsizetype size = 20)
{
    while (keywords.size() < size)
        keywords.append(ranked(u"filler %1"_s.arg(keywords.size()), {50, 50}));
    return keywords;
}

// Keeps the order of the jobs, so comparing the result checks their priority as well as their
// presence.
QStringList titles(const QList<TodayRules::Action> &actions)
{
    QStringList result;
    for (const TodayRules::Action &action : actions)
        result.append(action.title);
    return result;
}
} // namespace

// Holds no fields: each test builds its own data, so the slots do not depend on one another or on
// their order.
class TestTodayRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quietDayHasNoJobs();
    void neverRefreshedAndNothingTracked();
    void threeJobsAtMost();
    void iconAndTintOfEveryRule_data();
    void iconAndTintOfEveryRule();
    void fewKeywordsBelowFifteen_data();
    void fewKeywordsBelowFifteen();
    void refreshDueByLocalDay_data();
    void refreshDueByLocalDay();
    void largestFall_data();
    void largestFall();
    void nearTopTen_data();
    void nearTopTen();
    void nearTopTenByPopularity();
    void passedByRival_data();
    void passedByRival();
    void withoutRank_data();
    void withoutRank();
    void seasonal_data();
    void seasonal();
    void seasonalTriesTheNextKeyword();
    void rankNearPrefersTheOlderPoint();
    void movers();
    void passedOrderAndLead();
    void rivalChanges();
};

// Proves the baseline the other tests lean on. If a filler or refreshedData() began to set off a
// rule, this test would show it first.
void TestTodayRules::quietDayHasNoJobs()
{
    QVERIFY(TodayRules::actions(padded({}), refreshedData(), now).isEmpty());
}

void TestTodayRules::neverRefreshedAndNothingTracked()
{
    AppData data = refreshedData();
    // A refresh date that was never set counts as due, just like one from an earlier day.
    data.lastRefresh.reset();
    const QList<TodayRules::Action> actions = TodayRules::actions({}, data, now);
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0).title, u"Sıraları yenile"_s);
    QVERIFY(actions.at(0).refresh);
    QCOMPARE(actions.at(1).title, u"Daha çok kelime takip et"_s);
    QCOMPARE(actions.at(1).text,
             u"Takip ettiğin kelime: 0. 20-50 kelimeyle tablo netleşir, Fikirler düğmesini kullan."_s);
    QCOMPARE(actions.at(1).go, AppSection::keywords);
    // Neither job can borrow an id from a keyword here, as the list is empty, yet the two must
    // still differ.
    QVERIFY(actions.at(0).id != actions.at(1).id);
}

// Four rules hold at once: no refresh yet, a fall from 30 to 40, a rival at 3 ahead of 40, and one
// keyword where 15 are wanted. The expected list ends after three, so the few-keywords job, last
// in priority, is the one cut.
void TestTodayRules::threeJobsAtMost()
{
    AppData data = refreshedData();
    data.lastRefresh.reset();
    TrackedKeyword fell = ranked(u"budget"_s, {30, 40});
    fell.rivalRanks = QMap<qint64, qint64>{{rivalApp, 3}};
    const QList<TodayRules::Action> actions = TodayRules::actions({fell}, data, now);
    QCOMPARE(titles(actions), (QStringList{u"Sıraları yenile"_s, u"budget: 10 sıra düştün"_s,
                                           u"Rival Notes seni geçti: budget"_s}));
}

// Each row is built to set off one rule and no other, which is why the ranks avoid the ranges of
// the remaining rules.
void TestTodayRules::iconAndTintOfEveryRule_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<bool>("refreshed");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QColor>("tint");
    const QColor secondary = DS::secondary();
    QTest::newRow("1 refresh due") << padded({}) << false << u"arrow.clockwise"_s << secondary;
    QTest::newRow("2 largest fall") << padded({ranked(u"a"_s, {40, 45})}) << true << u"arrow.down.right"_s
                                    << DS::down();
    QTest::newRow("3 near the top ten")
        << padded({ranked(u"budget"_s, {15, 15})}) << true << u"arrow.up.to.line"_s << DS::up();
    // A single point leaves nothing to compare it with, so there is no fall, and rank 40 is too
    // low for the near-top-ten rule. Only the rival at 30 is left to report.
    TrackedKeyword passed = ranked(u"budget"_s, {40});
    passed.rivalRanks = QMap<qint64, qint64>{{rivalApp, 30}};
    // The platform's standard orange.
    QTest::newRow("4 passed by a rival")
        << padded({passed}) << true << u"exclamationmark.triangle"_s << QColor::fromRgb(255, 149, 0);
    // Three keywords are the fewest that set off this rule. The newest points have no rank, so the
    // drop from 5 does not count as a fall.
    QList<TrackedKeyword> gone;
    for (int index = 0; index < 3; ++index)
        gone.append(ranked(u"gone %1"_s.arg(index), {5, std::nullopt, std::nullopt, std::nullopt}));
    QTest::newRow("5 keywords without a rank") << padded(gone) << true << u"trash"_s << secondary;
    TrackedKeyword snow = trackedKeyword(ownApp, u"snow"_s, u"us"_s);
    // A year ago the rank went from 45 to 30 within 30 days, a gain of 15. The two recent points
    // are equal, so no fall job joins in.
    snow.history = {{daysAgo(365), 45}, {daysAgo(335), 30}, {daysAgo(1), 60}, {daysAgo(0), 60}};
    QTest::newRow("6 seasonal keyword") << padded({snow}) << true << u"calendar.badge.clock"_s << secondary;
    // Fourteen fillers, one short of the 15 at which the job goes away.
    QTest::newRow("7 few keywords") << padded({}, 14) << true << u"plus.magnifyingglass"_s << secondary;
}

void TestTodayRules::iconAndTintOfEveryRule()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(bool, refreshed);
    AppData data = refreshedData();
    if (!refreshed)
        data.lastRefresh.reset();
    const QList<TodayRules::Action> actions = TodayRules::actions(keywords, data, now);
    // Without this check first() could belong to another rule and its icon would be compared by
    // mistake.
    QCOMPARE(actions.size(), 1);
    QTEST(actions.first().icon, "icon");
    QTEST(actions.first().tint, "tint");
}

void TestTodayRules::fewKeywordsBelowFifteen_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("14 keywords") << 14 << QStringList{u"Daha çok kelime takip et"_s};
    QTest::newRow("15 keywords") << 15 << QStringList{};
}

void TestTodayRules::fewKeywordsBelowFifteen()
{
    QFETCH(int, count);
    const QList<TodayRules::Action> actions = TodayRules::actions(padded({}, count), refreshedData(), now);
    QTEST(titles(actions), "titles");
    // Only the row with 14 keywords gets here, so the number in the expected text can be fixed.
    if (!actions.isEmpty()) {
        QCOMPARE(actions.first().text,
                 u"Takip ettiğin kelime: 14. 20-50 kelimeyle tablo netleşir, Fikirler düğmesini kullan."_s);
        QCOMPARE(actions.first().go, AppSection::keywords);
    }
}

// The edge is midnight in Istanbul, to the minute. 21:00 UTC is 00:00 on 12 June there, the same
// day as now, so nothing is due; 20:59 UTC is 23:59 on 11 June, so a refresh is. Both times fall
// on 11 June in UTC, so comparing UTC days would fail the first row.
void TestTodayRules::refreshDueByLocalDay_data()
{
    QTest::addColumn<QDateTime>("lastRefresh");
    QTest::addColumn<bool>("due");
    // Istanbul is three hours ahead of UTC: 22:00 UTC of the day before is already today there.
    QTest::newRow("just after local midnight")
        << QDateTime(QDate(2024, 6, 11), QTime(21, 0), QTimeZone::utc()) << false;
    QTest::newRow("just before local midnight")
        << QDateTime(QDate(2024, 6, 11), QTime(20, 59), QTimeZone::utc()) << true;
}

void TestTodayRules::refreshDueByLocalDay()
{
    QFETCH(QDateTime, lastRefresh);
    QFETCH(bool, due);
    AppData data = refreshedData();
    data.lastRefresh = Date::fromDateTime(lastRefresh);
    const QList<TodayRules::Action> actions = TodayRules::actions(padded({}), data, now);
    // Looking at the first job is enough because the refresh job leads the list. The emptiness
    // test must come first, since first() may not be called on an empty list.
    QCOMPARE(!actions.isEmpty() && actions.first().refresh, due);
}

void TestTodayRules::largestFall_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<QString>("title");
    QTest::newRow("fall of 4 does not count") << QList{ranked(u"a"_s, {40, 44})} << QString();
    QTest::newRow("fall of 5 counts") << QList{ranked(u"a"_s, {40, 45})} << u"a: 5 sıra düştün"_s;
    // The falls are 6, 8 and 8. The larger ones beat the first entry, and of the two equal ones
    // the earlier in the list is kept.
    QTest::newRow("first of two equal falls")
        << QList{ranked(u"six"_s, {30, 36}), ranked(u"first"_s, {32, 40}), ranked(u"second"_s, {42, 50})}
        << u"first: 8 sıra düştün"_s;
    // A keyword that dropped out of the ranking has no newest number to subtract, so it gives no
    // fall, however good its last rank was.
    QTest::newRow("unranked newest point") << QList{ranked(u"a"_s, {40, std::nullopt})} << QString();
}

void TestTodayRules::largestFall()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(QString, title);
    const QList<TodayRules::Action> actions = TodayRules::actions(padded(keywords), refreshedData(), now);
    // An empty title in the table stands for "no job at all", not for a job without a title.
    QCOMPARE(actions.isEmpty() ? QString() : actions.first().title, title);
    if (!title.isEmpty()) {
        // The part before the colon is the term: "first: 8 sıra düştün" gives "first". A fall job
        // carries its keyword and no section to go to, while the near-top-ten job does the
        // reverse.
        QCOMPARE(actions.first().keyword->term, title.section(u':', 0, 0));
        QVERIFY(!actions.first().go);
        QCOMPARE(actions.first().tint, DS::down());
    }
}

// The rule covers ranks 11 to 20, both ends included, and stays silent when the app name already
// covers the term. A piece of a word is enough for that: "edit" is found inside "Editor". "photo
// editing" fires because "editing" is nowhere in "Photo Editor Pro".
void TestTodayRules::nearTopTen_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("term");
    QTest::addColumn<qint64>("rank");
    QTest::addColumn<bool>("fires");
    QTest::newRow("rank 10") << u"Notes"_s << u"budget"_s << qint64(10) << false;
    QTest::newRow("rank 11") << u"Notes"_s << u"budget"_s << qint64(11) << true;
    QTest::newRow("rank 20") << u"Notes"_s << u"budget"_s << qint64(20) << true;
    QTest::newRow("rank 21") << u"Notes"_s << u"budget"_s << qint64(21) << false;
    QTest::newRow("covered by the name") << u"Photo Editor Pro"_s << u"photo editor"_s << qint64(15) << false;
    QTest::newRow("piece inside a word") << u"Photo Editor"_s << u"edit"_s << qint64(15) << false;
    QTest::newRow("not covered") << u"Photo Editor Pro"_s << u"photo editing"_s << qint64(15) << true;
}

void TestTodayRules::nearTopTen()
{
    QFETCH(QString, appName);
    QFETCH(QString, term);
    QFETCH(qint64, rank);
    QFETCH(bool, fires);
    // The same rank on both days keeps the fall rule out, so the size check below speaks for this
    // rule alone.
    const QList<TodayRules::Action> actions =
        TodayRules::actions(padded({ranked(term, {rank, rank})}), refreshedData(appName), now);
    QCOMPARE(actions.size(), fires ? 1 : 0);
    if (fires) {
        QCOMPARE(actions.first().title, term + u": ilk 10'a çok yakınsın"_s);
        QCOMPARE(actions.first().text,
                 u"Sıran: #%1. Kelime başlıkta yok, başlığa ya da alt başlığa ekle."_s.arg(rank));
        QCOMPARE(actions.first().go, AppSection::listing);
        QVERIFY(!actions.first().keyword);
    }
}

// Among keywords near the top ten the most popular wins. One without a popularity loses even to a
// popularity of 1, although it comes first in the list, and of two with 40 the earlier is taken.
void TestTodayRules::nearTopTenByPopularity()
{
    TrackedKeyword none = ranked(u"none"_s, {15});
    TrackedKeyword one = ranked(u"one"_s, {15});
    one.popularity = 1;
    TrackedKeyword early = ranked(u"early"_s, {15});
    early.popularity = 40;
    TrackedKeyword late = ranked(u"late"_s, {15});
    late.popularity = 40;
    QCOMPARE(TodayRules::actions(padded({none, one}), refreshedData(), now).first().title,
             u"one: ilk 10'a çok yakınsın"_s);
    QCOMPARE(TodayRules::actions(padded({none, early, late}), refreshedData(), now).first().title,
             u"early: ilk 10'a çok yakınsın"_s);
}

// The rival has to be strictly ahead: 30 against 40 counts, 35 against 35 does not. Without an own
// rank the rival still counts as ahead, and the text says so instead of showing a number.
void TestTodayRules::passedByRival_data()
{
    QTest::addColumn<std::optional<qint64>>("own");
    QTest::addColumn<qint64>("rival");
    QTest::addColumn<QString>("text");
    QTest::newRow("own rank absent")
        << std::optional<qint64>() << qint64(30)
        << u"Rakip #30, sen ilk 200'ün dışındasın. Rakibin gizli kelime alanına bak."_s;
    QTest::newRow("own rank set") << std::optional<qint64>(40) << qint64(30)
                                  << u"Rakip #30, sen #40. Rakibin gizli kelime alanına bak."_s;
    QTest::newRow("equal ranks") << std::optional<qint64>(35) << qint64(35) << QString();
}

void TestTodayRules::passedByRival()
{
    QFETCH(std::optional<qint64>, own);
    QFETCH(qint64, rival);
    QFETCH(QString, text);
    // One point only, so no fall can appear; the own ranks used here also lie outside 11 to 20.
    TrackedKeyword keyword = ranked(u"budget"_s, {own});
    keyword.rivalRanks = QMap<qint64, qint64>{{rivalApp, rival}};
    const QList<TodayRules::Action> actions = TodayRules::actions(padded({keyword}), refreshedData(), now);
    QCOMPARE(actions.isEmpty() ? QString() : actions.first().text, text);
    if (!text.isEmpty()) {
        QCOMPARE(actions.first().title, u"Rival Notes seni geçti: budget"_s);
        QCOMPARE(actions.first().go, AppSection::rivals);
    }
}

// Two keywords without a rank give no job, three do.
void TestTodayRules::withoutRank_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("title");
    QTest::newRow("two") << 2 << QString();
    QTest::newRow("three") << 3 << u"Sıran olmayan kelime: 3"_s;
}

void TestTodayRules::withoutRank()
{
    QFETCH(int, count);
    QFETCH(QString, title);
    // The counted keywords have a rank of 5 followed by three points without one. The extra
    // keyword with two points must not raise the number, so the title still says 3 in the second
    // row.
    QList<TrackedKeyword> keywords;
    for (int index = 0; index < count; ++index)
        keywords.append(ranked(u"gone %1"_s.arg(index), {5, std::nullopt, std::nullopt, std::nullopt}));
    // Two unranked points only never count.
    keywords.append(ranked(u"short"_s, {std::nullopt, std::nullopt}));
    const QList<TodayRules::Action> actions = TodayRules::actions(padded(keywords), refreshedData(), now);
    QCOMPARE(actions.isEmpty() ? QString() : actions.first().title, title);
}

// The gain is last year's rank minus the rank 30 days later: 45 - 30 = 15 counts, 39 - 30 = 9 is
// too small. A point without a rank is taken as 201, so 201 - 190 = 11 counts, even with that
// point a day off the mark. Five days off is too far, and the same gain of 15 is then ignored.
void TestTodayRules::seasonal_data()
{
    QTest::addColumn<double>("thenOffset");
    QTest::addColumn<std::optional<qint64>>("thenRank");
    QTest::addColumn<qint64>("laterRank");
    QTest::addColumn<QString>("text");
    QTest::newRow("gain 15") << 0.0 << std::optional<qint64>(45) << qint64(30)
                             << u"Geçen yıl bu dönemde 15 sıra yükseldi. Metnini şimdiden hazırla."_s;
    QTest::newRow("gain 9") << 0.0 << std::optional<qint64>(39) << qint64(30) << QString();
    QTest::newRow("outside the top 200 then")
        << 1.0 << std::optional<qint64>() << qint64(190)
        << u"Geçen yıl bu dönemde 11 sıra yükseldi. Metnini şimdiden hazırla."_s;
    QTest::newRow("nearest point five days off")
        << 5.0 << std::optional<qint64>(45) << qint64(30) << QString();
}

void TestTodayRules::seasonal()
{
    QFETCH(double, thenOffset);
    QFETCH(std::optional<qint64>, thenRank);
    QFETCH(qint64, laterRank);
    QFETCH(QString, text);
    TrackedKeyword keyword = trackedKeyword(ownApp, u"snow"_s, u"us"_s);
    keyword.history = {
        {daysAgo(365 + thenOffset), thenRank}, {daysAgo(335), laterRank}, {daysAgo(1), 60}, {daysAgo(0), 60}};
    const QList<TodayRules::Action> actions = TodayRules::actions(padded({keyword}), refreshedData(), now);
    QCOMPARE(actions.isEmpty() ? QString() : actions.first().text, text);
    if (!text.isEmpty()) {
        QCOMPARE(actions.first().title, u"Mevsimsel kelime: snow"_s);
        QCOMPARE(actions.first().keyword->id, keyword.id);
    }
}

void TestTodayRules::seasonalTriesTheNextKeyword()
{
    // No point near the later moment: the first keyword is skipped.
    TrackedKeyword first = trackedKeyword(ownApp, u"first"_s, u"us"_s);
    // A gain of 50 by the numbers, but the second point is from today, nowhere near 335 days ago.
    first.history = {{daysAgo(365), 80}, {daysAgo(0), 30}};
    TrackedKeyword second = trackedKeyword(ownApp, u"second"_s, u"us"_s);
    // The later point is two days away from the 335-day mark, which is still near enough.
    second.history = {{daysAgo(365), 80}, {daysAgo(337), 30}};
    const QList<TodayRules::Action> actions =
        TodayRules::actions(padded({first, second}), refreshedData(), now);
    // Joining the titles checks in one go that there is a single job and that it names the second
    // keyword.
    QCOMPARE(titles(actions).join(u"; "_s), u"Mevsimsel kelime: second"_s);
}

void TestTodayRules::rankNearPrefersTheOlderPoint()
{
    TrackedKeyword keyword = trackedKeyword(ownApp, u"a"_s, u"us"_s);
    keyword.history = {{daysAgo(12), 7}, {daysAgo(8), std::nullopt}};
    // Both points are two days from the asked moment; the older one wins and gives 7.
    QCOMPARE(TodayRules::rankNear(keyword, daysAgo(10)), qint64(7));
    // The nearest point is one day off and has no rank, which reads as 201, one place past the top
    // 200.
    QCOMPARE(TodayRules::rankNear(keyword, daysAgo(7)), qint64(201));
    // The nearest point is five days off, so there is no answer. This differs from 201, which
    // means a point was found but had no rank.
    QCOMPARE(TodayRules::rankNear(keyword, daysAgo(3)), std::nullopt);
    QCOMPARE(TodayRules::rankNear(trackedKeyword(ownApp, u"b"_s, u"us"_s), daysAgo(3)), std::nullopt);
}

// Movers are sorted by the size of the move, whatever its direction: 7, 7 and 2. "rise" and "fall"
// tie and keep their input order. No change, a newest point without a rank and a history of one
// point all leave a keyword out.
void TestTodayRules::movers()
{
    const QList<TrackedKeyword> keywords{ranked(u"still"_s, {5, 5}),  ranked(u"small"_s, {5, 7}),
                                         ranked(u"rise"_s, {17, 10}), ranked(u"gone"_s, {5, std::nullopt}),
                                         ranked(u"fall"_s, {10, 17}), ranked(u"single"_s, {4})};
    QStringList terms;
    for (const TrackedKeyword &keyword : TodayRules::movers(keywords))
        terms.append(keyword.term);
    QCOMPARE(terms, (QStringList{u"rise"_s, u"fall"_s, u"small"_s}));
}

void TestTodayRules::passedOrderAndLead()
{
    TrackedKeyword outside = ranked(u"outside"_s, {std::nullopt});
    // Rank 200 still passes a keyword that has no own rank. Rank 999 does not, which is why three
    // entries are expected from four rival ranks.
    outside.rivalRanks = QMap<qint64, qint64>{{rivalApp, 200}, {999, 999}};
    TrackedKeyword close = ranked(u"close"_s, {20});
    close.rivalRanks = QMap<qint64, qint64>{{rivalApp, 2}, {555, 19}};
    const QList<TodayRules::Passed> entries = TodayRules::passed({close, outside}, refreshedData());
    QCOMPARE(entries.size(), 3);
    // The keyword without an own rank leads, although it was passed in second. Within "close" the
    // rival 18 places ahead comes before the one that is a single place ahead.
    QCOMPARE(entries.at(0).keyword.term, u"outside"_s);
    QCOMPARE(entries.at(0).rivalRank, 200);
    QCOMPARE(entries.at(0).ownRank, std::nullopt);
    QCOMPARE(entries.at(1).rivalName, u"Rival Notes"_s);
    QCOMPARE(entries.at(1).ownRank, qint64(20));
    // A rival that is not tracked is named by its id.
    QCOMPARE(entries.at(2).rivalName, u"555"_s);
}

// Edits come from comparing snapshots of the same app, one edit for each field that differs. The
// rival's pair differs in name and version, which makes two.
void TestTodayRules::rivalChanges()
{
    AppData data = refreshedData();
    MetaSnapshot old;
    old.date = daysAgo(30);
    old.name = u"Rival"_s;
    MetaSnapshot renamed = old;
    renamed.date = daysAgo(6);
    renamed.name = u"Rival Notes"_s;
    renamed.version = u"2.0"_s;
    MetaSnapshot lone = old;
    // Copied from the old snapshot so that the price is the only field that differs later on.
    MetaSnapshot own = old;
    own.date = daysAgo(2);
    own.price = u"1.99"_s;
    // A single snapshot has nothing to be compared with, so the own app adds no edit yet.
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{rivalApp, {old, renamed}}, {ownApp, {lone}}};
    QList<TodayRules::ListingEdit> edits = TodayRules::rivalChanges(data, now);
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0).appName, u"Rival Notes"_s);
    QCOMPARE(edits.at(0).label, u"Ad"_s);
    QCOMPARE(edits.at(1).label, u"Sürüm"_s);
    // An edit carries the date of the newer snapshot, the one in which the change was seen.
    QCOMPARE(edits.at(0).date, daysAgo(6));

    (*data.snapshots)[ownApp] = {lone, own};
    edits = TodayRules::rivalChanges(data, now);
    QCOMPARE(edits.size(), 3);
    // Newest first; the own app's change of two days ago leads.
    QCOMPARE(edits.at(0).appName, u"Notes"_s);
    QCOMPARE(edits.at(0).label, u"Fiyat"_s);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(TestTodayRules)
#include "tst_today_rules.moc"
