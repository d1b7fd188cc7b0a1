/*
 * Builds small app and keyword sets by hand and checks the report made from them: which apps
 * appear, their summary figures, the order and cap of the rows, the weekly change and the PDF's
 * file name. Helpers turn pairs of "days ago" and rank into a keyword's history, counted back from
 * one fixed moment that is also handed to the model, so no result depends on the clock. The
 * table-driven tests take their rows from the function of the same name ending in `_data`, which
 * Qt Test runs first.
 */
#include "core/l10n.h"
#include "services/report_model.h"
#include "support/data_fixture.h"

#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using Test::trackedApp;
using Test::trackedKeyword;

namespace {

// Noon keeps the calendar day the same when the time is converted to UTC from a zone less than
// twelve hours away, so "n days ago" lands on the intended date.
const QDateTime now(QDate(2026, 3, 20), QTime(12, 0));

// A keyword whose points lie the given numbers of days before `now`, oldest first.
TrackedKeyword keyword(qint64 appId, const QString &term,
                       const QList<std::pair<int, std::optional<qint64>>> &points)
{
    TrackedKeyword keyword = trackedKeyword(appId, term, QStringLiteral("us"));
    // Points are appended as given, with no sorting, so a caller that lists them out of order gets
    // a history out of order.
    for (const auto &[daysAgo, rank] : points)
        keyword.history.append(RankPoint{Date::fromDateTime(now.addDays(-daysAgo)), rank});
    return keyword;
}

// A history of one point, dated today. With `std::nullopt` the point exists but holds no rank,
// which is a different input from an empty history.
TrackedKeyword ranked(qint64 appId, const QString &term, std::optional<qint64> rank)
{
    return keyword(appId, term, {{0, rank}});
}

} // namespace

class TestReportModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appsWithoutKeywordsAreLeftOut();
    void figures_data();
    void figures();
    void fortyBestRowsUnrankedLast();
    void rowCells();
    void weekDeltas_data();
    void weekDeltas();
    void fileNameUsesTheUtcDate();
};

void TestReportModel::appsWithoutKeywordsAreLeftOut()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus")), trackedApp(2, QStringLiteral("Empty"))};
    // Neither app has a keyword yet, so the report is empty. App 2 stays without one below and
    // must still be missing once app 1 appears.
    QVERIFY(ReportModel::make(data, now).apps.isEmpty());
    data.keywords = {ranked(1, QStringLiteral("timer"), 4)};
    const ReportModel model = ReportModel::make(data, now);
    QCOMPARE(model.date, now);
    QCOMPARE(model.apps.size(), 1);
    QCOMPARE(model.apps.first().name, QStringLiteral("Focus"));
}

void TestReportModel::figures_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<QList<int>>("counts"); // keywords, top 10, top 50, rising, falling
    QTest::addColumn<std::optional<qint64>>("average");
    // Both ways of having no rank: a point without one, and no points. Both keywords still count
    // in the total, and the average is absent, not 0.
    QTest::newRow("all unranked") << QList<TrackedKeyword>{ranked(1, QStringLiteral("a"), std::nullopt),
                                                           keyword(1, QStringLiteral("b"), {})}
                                  << QList<int>{2, 0, 0, 0, 0} << std::optional<qint64>();
    // The average drops its fraction: (3 + 8 + 12) / 3 = 7.67 gives 7. Top 50 includes the top 10,
    // hence 2 and 3.
    QTest::newRow("ranks 3, 8, 12") << QList<TrackedKeyword>{ranked(1, QStringLiteral("a"), 3),
                                                             ranked(1, QStringLiteral("b"), 8),
                                                             ranked(1, QStringLiteral("c"), 12)}
                                    << QList<int>{3, 2, 3, 0, 0} << std::optional<qint64>(7);
    // "gone" lost its rank: it counts in the total of 4 but neither as falling nor in the average,
    // which is (9 + 60 + 9) / 3 = 26. Rank 60 lies outside both tops, leaving "up" and "same" in
    // each.
    QTest::newRow("moves") << QList<TrackedKeyword>{keyword(1, QStringLiteral("up"), {{1, 20}, {0, 9}}),
                                                    keyword(1, QStringLiteral("down"), {{1, 9}, {0, 60}}),
                                                    keyword(1, QStringLiteral("gone"),
                                                            {{1, 9}, {0, std::nullopt}}),
                                                    keyword(1, QStringLiteral("same"), {{1, 9}, {0, 9}})}
                           << QList<int>{4, 2, 2, 1, 1} << std::optional<qint64>(26);
}

void TestReportModel::figures()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(QList<int>, counts);
    QFETCH(std::optional<qint64>, average);
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus"))};
    data.keywords = keywords;
    // `value(0)` gives a default app when the list is empty, so a missing app fails the
    // comparisons below instead of reading past the end.
    const ReportApp app = ReportModel::make(data, now).apps.value(0);
    QCOMPARE((QList<int>{app.keywords, app.top10, app.top50, app.rising, app.falling}), counts);
    QCOMPARE(app.averageRank, average);
}

void TestReportModel::fortyBestRowsUnrankedLast()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus"))};
    // 55 keywords: ranks 55 down to 21 for the first 35, then 20 without rank.
    for (int i = 0; i < 55; ++i)
        data.keywords.append(
            ranked(1, QStringLiteral("k%1").arg(i), i < 35 ? std::optional<qint64>(55 - i) : std::nullopt));
    // Rank 1 would come first and raise the count to 56 if keywords of another app leaked in.
    data.keywords.append(ranked(2, QStringLiteral("other app"), 1));
    const ReportApp app = ReportModel::make(data, now).apps.value(0);
    // The count covers the keywords that the row limit cuts off.
    QCOMPARE(app.keywords, 55);
    QCOMPARE(app.rows.size(), ReportModel::maxRows);
    // k34 holds the best rank, 55 - 34 = 21, and k0 the worst, 55. The 35 ranked rows fill places
    // 0 to 34, which leaves five places for k35 to k39.
    QCOMPARE(app.rows.first().term, QStringLiteral("k34"));
    QCOMPARE(app.rows.at(34).term, QStringLiteral("k0"));
    // Then the unranked ones in stored order.
    QCOMPARE(app.rows.at(35).term, QStringLiteral("k35"));
    QCOMPARE(app.rows.last().term, QStringLiteral("k39"));
    QVERIFY(!app.rows.last().rank);
}

void TestReportModel::rowCells()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus"))};
    TrackedKeyword estimated = ranked(1, QStringLiteral("timer"), 5);
    // Stored in lower case; the row is expected to show it in capitals.
    estimated.country = QStringLiteral("tr");
    estimated.popularity = 61;
    estimated.difficulty = 44;
    data.keywords = {estimated, ranked(1, QStringLiteral("bare"), std::nullopt)};
    const QList<ReportRow> rows = ReportModel::make(data, now).apps.value(0).rows;
    // One point: no change over the week.
    QCOMPARE(rows.value(0), (ReportRow{QStringLiteral("timer"), QStringLiteral("TR"), 5, 0, 61, 44}));
    // Missing estimates count as 0.
    QCOMPARE(rows.value(1),
             (ReportRow{QStringLiteral("bare"), QStringLiteral("US"), std::nullopt, std::nullopt, 0, 0}));
}

void TestReportModel::weekDeltas_data()
{
    QTest::addColumn<TrackedKeyword>("keyword");
    QTest::addColumn<QString>("cell");
    // The change is the older rank minus today's, so a smaller rank number reads as a rise. The
    // point exactly 7 days old is the base: 15 - 9 = 6, not 30 - 9 or 12 - 9.
    QTest::newRow("up from 15 to 9") << keyword(1, QStringLiteral("a"), {{10, 30}, {7, 15}, {3, 12}, {0, 9}})
                                     << QStringLiteral("▲6");
    // No point lies exactly a week back, so the last one before that day is used: 9 - 15 = -6.
    QTest::newRow("down from 9 to 15")
        << keyword(1, QStringLiteral("a"), {{8, 9}, {0, 15}}) << QStringLiteral("▼6");
    // History shorter than a week falls back to its first point: 20 - 12 = 8.
    QTest::newRow("three days: the oldest point")
        << keyword(1, QStringLiteral("a"), {{2, 20}, {1, 18}, {0, 12}}) << QStringLiteral("▲8");
    QTest::newRow("single point") << keyword(1, QStringLiteral("a"), {{0, 12}}) << QStringLiteral("-");
    QTest::newRow("no history") << keyword(1, QStringLiteral("a"), {}) << QStringLiteral("-");
    QTest::newRow("unranked now") << keyword(1, QStringLiteral("a"), {{8, 9}, {0, std::nullopt}})
                                  << QStringLiteral("-");
    // The point from 8 days ago has no rank to subtract from, so the base becomes the 30 of 20
    // days ago: 30 - 10 = 20.
    QTest::newRow("unranked a week ago, ranked at first")
        << keyword(1, QStringLiteral("a"), {{20, 30}, {8, std::nullopt}, {0, 10}}) << QStringLiteral("▲20");
    QTest::newRow("never ranked before")
        << keyword(1, QStringLiteral("a"), {{8, std::nullopt}, {0, 10}}) << QStringLiteral("-");
}

void TestReportModel::weekDeltas()
{
    QFETCH(TrackedKeyword, keyword);
    QFETCH(QString, cell);
    QCOMPARE(weekChange(weekDelta(keyword, now)), cell);
}

void TestReportModel::fileNameUsesTheUtcDate()
{
    L10n::install(QStringLiteral("tr"));
    // Istanbul is three hours ahead of UTC, so 00:30 on the 16th is 21:30 on the 15th. Using the
    // local date would put the 16th in the name.
    const QDateTime local(QDate(2026, 12, 16), QTime(0, 30), QTimeZone("Europe/Istanbul"));
    QCOMPARE(reportFileName(local), QStringLiteral("Zarvel-Rapor-2026-12-15.pdf"));
}

QTEST_GUILESS_MAIN(TestReportModel)
#include "tst_report_model.moc"
