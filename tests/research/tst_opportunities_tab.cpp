/*
 * Checks how the opportunities tab scores search terms and how its scans behave over time. The
 * scoring tests feed plain rows or decoded results to functions that need no server. The scan
 * tests run the tab on a fake server with a ManualPace in place of real pauses: a term is
 * searched, a usable result adds a row, and the scan then rests before the next term. Held answers
 * and held pauses stop a scan at a known point, where the tests add a term, switch the app or
 * destroy the tab.
 */
#include "research/opportunities_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "ui/ds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Row = OpportunitiesTab::Row;

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 otherId = 200;
// One instant serves both the release dates and analyse(), so the day counts cannot shift during a
// run. The ISO text drops the milliseconds, which makes a date slightly older: ten days ago still
// measures ten whole days, not nine.
const QDateTime now = QDateTime::currentDateTimeUtc();

Row row(double rating, qint64 reviews, qint64 stale, qint64 popularity = 0)
{
    Row r;
    r.avgRating = rating;
    r.avgReviews = reviews;
    r.staleDays = stale;
    r.popularity = popularity;
    return r;
}

QString releasedDaysAgo(int days)
{
    return now.addDays(-days).toString(Qt::ISODate);
}

// Takes the rows through the real decoder, so analyse() sees what a server answer would give. The
// result is dereferenced unchecked: the rows must decode.
QList<StoreApp> apps(const QList<QJsonObject> &rows)
{
    return SearchResponse::decode(answer(rows))->results;
}
} // namespace

class TestOpportunitiesTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void weakness_data();
    void weakness();
    void scoreBands_data();
    void scoreBands();
    void analyseTopTen();
    void sortKeepsScanOrderOnTies();
    void repeatedTermReplacesAndMovesToEnd();
    void termsReachTheServerIntact_data();
    void termsReachTheServerIntact();
    void failedSearchSkipsWithoutPause();
    void secondScanAlongside();
    void appSwitchMidScanDropsRows();
    void leavingMidScan();
    void gapToWeakest();
    void disabledWithoutKeywords();

private:
    AppData data(const QStringList &terms) const;
};

// The keywords all belong to ownId in "us". The second app is there to switch to and has none; an
// empty list gives a tab with nothing to analyse.
AppData TestOpportunitiesTab::data(const QStringList &terms) const
{
    AppData d;
    d.apps = {trackedApp(ownId, u"Own"_s), trackedApp(otherId, u"Other"_s)};
    for (const QString &term : terms)
        d.keywords.append(trackedKeyword(ownId, term, u"us"_s));
    return d;
}

void TestOpportunitiesTab::weakness_data()
{
    QTest::addColumn<double>("rating");
    QTest::addColumn<qint64>("reviews");
    QTest::addColumn<qint64>("stale");
    QTest::addColumn<qint64>("weakness");
    QTest::newRow("4.15 stars, 1000 ratings, a year") << 4.15 << qint64(1000) << qint64(365) << qint64(56);
    QTest::newRow("4.5 stars, 12000 ratings, 90 days") << 4.5 << qint64(12000) << qint64(90) << qint64(23);
    QTest::newRow("strong top ten") << 4.8 << qint64(100000) << qint64(0) << qint64(0);
    // Values beyond the strong end, even a negative age, still give 0, and the next row's values
    // beyond the weak end stop at 100.
    QTest::newRow("clamped above") << 5.0 << qint64(10000000) << qint64(-5) << qint64(0);
    QTest::newRow("clamped below") << 0.0 << qint64(0) << qint64(5000) << qint64(100);
}

void TestOpportunitiesTab::weakness()
{
    QFETCH(double, rating);
    QFETCH(qint64, reviews);
    QFETCH(qint64, stale);
    QFETCH(qint64, weakness);
    QCOMPARE(row(rating, reviews, stale).weakness(), weakness);
}

void TestOpportunitiesTab::scoreBands_data()
{
    QTest::addColumn<qint64>("popularity");
    QTest::addColumn<qint64>("score");
    QTest::addColumn<QColor>("color");
    // The row's weakness is 23: the band follows the sum, not the halved score.
    QTest::newRow("sum 120") << qint64(97) << qint64(60) << DS::up();
    // (96 + 23) / 2 = 59.5 is cut to 59. The bands begin at sums of 120 and 80, so 57 + 23 = 80 is
    // still orange and 56 + 23 = 79 is not.
    QTest::newRow("sum 119") << qint64(96) << qint64(59) << QColor(255, 149, 0);
    QTest::newRow("sum 80") << qint64(57) << qint64(40) << QColor(255, 149, 0);
    QTest::newRow("sum 79") << qint64(56) << qint64(39) << DS::secondary();
}

void TestOpportunitiesTab::scoreBands()
{
    QFETCH(qint64, popularity);
    QFETCH(qint64, score);
    QFETCH(QColor, color);
    const Row r = row(4.5, 12000, 90, popularity);
    QCOMPARE(r.score(), score);
    QCOMPARE(OpportunitiesTab::band(r), color);
}

void TestOpportunitiesTab::analyseTopTen()
{
    // The ratings average (4 + 3 + 5) / 3 = 4.0. The own app stands second, and ranks count from
    // 1.
    QJsonObject dated = storeRow(1, u"A"_s, 30, 4.0);
    dated.insert(u"currentVersionReleaseDate"_s, releasedDaysAgo(10));
    QJsonObject late = storeRow(3, u"C"_s, 30, 5.0);
    late.insert(u"currentVersionReleaseDate"_s, releasedDaysAgo(21));
    // Three results: the means divide by three; two share the smallest count and the upper wins.
    auto found = OpportunityScan::analyse(u"focus"_s, apps({dated, storeRow(ownId, u"Own"_s, 30, 3.0), late}),
                                          ownId, now);
    QVERIFY(found);
    QCOMPARE(found->avgRating, 4.0);
    QCOMPARE(found->avgReviews, 30);
    QCOMPARE(found->weakestReviews, 30);
    QCOMPARE(found->weakestRating, 4.0);
    // Only dated results enter this mean: (10 + 21) / 2 = 15.5, cut to 15. Dividing by all three
    // would give 10.
    QCOMPARE(found->staleDays, 15);
    QCOMPARE(found->myRank, 2);

    // An app without rating data counts as 0 and is the weakest; no usable date gives 0 days.
    QJsonObject fractional = storeRow(2, u"B"_s, 50, 4.0);
    // A date with milliseconds does not count as usable, so this old release adds no days. The
    // means still divide by two: 4.0 / 2 = 2.0 and 50 / 2 = 25.
    fractional.insert(u"currentVersionReleaseDate"_s, u"2020-01-01T00:00:00.000Z"_s);
    found = OpportunityScan::analyse(u"focus"_s, apps({fractional, storeRow(4, u"D"_s)}), ownId, now);
    QVERIFY(found);
    QCOMPARE(found->avgRating, 2.0);
    QCOMPARE(found->avgReviews, 25);
    QCOMPARE(found->weakestReviews, 0);
    QCOMPARE(found->staleDays, 0);
    QCOMPARE(found->myRank, std::nullopt);

    // Without results there is no row at all, rather than a row of zeros.
    QVERIFY(!OpportunityScan::analyse(u"focus"_s, {}, ownId, now));
}

void TestOpportunitiesTab::sortKeepsScanOrderOnTies()
{
    // These rows have a weakness of 0, so 81 and 80 both halve to a score of 40 and tie, while 100
    // gives 50 and leads. The tied rows must keep the order they came in.
    Row first = row(4.8, 100000, 0, 81);
    first.term = u"first"_s;
    Row second = row(4.8, 100000, 0, 80);
    second.term = u"second"_s;
    Row best = row(4.8, 100000, 0, 100);
    best.term = u"best"_s;
    QStringList order;
    for (const Row &r : OpportunitiesTab::sorted({first, second, best}))
        order.append(r.term);
    QCOMPARE(order, (QStringList{u"best"_s, u"first"_s, u"second"_s}));
}

void TestOpportunitiesTab::repeatedTermReplacesAndMovesToEnd()
{
    ManualPace pace(true);
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200,
                        answer({storeRow(1, u"A"_s, 10, 4.0), storeRow(ownId, u"Own"_s, 5, 3.0)}));
    fixture.server().on(u"/lookup"_s, 200, answer({storeRow(ownId, u"Own"_s, 5, 3.0)}));
    Store &store = fixture.start(data({u"alpha"_s, u"beta"_s}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    auto *analyse = tab.findChild<QPushButton *>(u"analyseButton"_s);
    QCOMPARE(analyse->text(), tx("Analiz et"));
    analyse->click();
    QTRY_VERIFY(!tab.running());
    QCOMPARE(tab.rows().size(), 2);
    QCOMPARE(tab.rows().first().myRank, 2);
    QCOMPARE(analyse->text(), tx("Yeniden analiz et"));

    auto *field = tab.findChild<QLineEdit *>(u"customInput"_s);
    field->setText(u"alpha"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(field->text().isEmpty());
    QTRY_VERIFY(!tab.running());
    QStringList terms;
    for (const Row &r : tab.rows())
        terms.append(r.term);
    // The new "alpha" row takes the place of the old one but goes to the end, so the list follows
    // the latest scan of each term.
    QCOMPARE(terms, (QStringList{u"beta"_s, u"alpha"_s}));

    // Another spelling is another term.
    field->setText(u" Alpha"_s);
    tab.findChild<QPushButton *>(u"tryButton"_s)->click();
    QTRY_COMPARE(tab.rows().size(), 3);
    QCOMPARE(tab.rows().last().term, u" Alpha"_s);
}

void TestOpportunitiesTab::termsReachTheServerIntact_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QByteArray>("encoded");
    // A bare plus is commonly read as a space in a query, and a bare ampersand would end the term.
    // Non-ASCII letters travel as their UTF-8 bytes, two each for ş and ı.
    QTest::newRow("plus signs") << u"c++"_s << QByteArray("term=c%2B%2B");
    QTest::newRow("ampersand") << u"a&b"_s << QByteArray("term=a%26b");
    QTest::newRow("percent") << u"50%"_s << QByteArray("term=50%25");
    QTest::newRow("turkish") << u"şarkı"_s << QByteArray("term=%C5%9Fark%C4%B1");
}

void TestOpportunitiesTab::termsReachTheServerIntact()
{
    QFETCH(QString, term);
    QFETCH(QByteArray, encoded);
    ManualPace pace(true);
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10, 4.0)}));
    // No keywords are tracked, so the single search can only come from the typed term.
    Store &store = fixture.start(data({}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    auto *field = tab.findChild<QLineEdit *>(u"customInput"_s);
    field->setText(term);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(tab.rows().size(), 1);
    const ReceivedRequest request = fixture.server().requestsTo(u"/search"_s).first();
    // The raw bytes are checked as well as the decoded value, which alone would not show how the
    // term was escaped.
    QVERIFY2(request.rawTarget.contains(encoded), request.rawTarget);
    QCOMPARE(request.query.queryItemValue(u"term"_s, QUrl::FullyDecoded), term);
    QCOMPARE(tab.rows().first().term, term);
}

void TestOpportunitiesTab::failedSearchSkipsWithoutPause()
{
    ManualPace pace;
    ResearchFixture fixture;
    const FakeResponse found{200, answer({storeRow(1, u"A"_s, 10, 4.0)}), {}, 0, false};
    const FakeResponse dropped{500, "<html>error</html>", {}, 0, false};
    const FakeResponse none{200, answer({}), {}, 0, false};
    // One answer per term, in order: "one" fails, "two" finds nothing, "three" and "four" give
    // rows. The first pause therefore comes after three searches, and the progress counts the
    // skipped terms too.
    fixture.server().onSequence(u"/search"_s, {dropped, none, found, found});
    Store &store = fixture.start(data({u"one"_s, u"two"_s, u"three"_s, u"four"_s}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    tab.findChild<QPushButton *>(u"analyseButton"_s)->click();
    // A failed or empty search goes straight on; a row is followed by the pause.
    QTRY_COMPARE(pace.waiting(), 1);
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 3);
    QCOMPARE(tab.progress(), u"3/4"_s);
    pace.release();
    QTRY_COMPARE(pace.waiting(), 1);
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 4);
    // The last row is followed by a pause as well, so the scan ends only after the second release.
    // Four searches thus leave two pauses, and the failed one is not tried again.
    QVERIFY(tab.running());
    pace.release();
    QTRY_VERIFY(!tab.running());
    QStringList terms;
    for (const Row &r : tab.rows())
        terms.append(r.term);
    QCOMPARE(terms, (QStringList{u"three"_s, u"four"_s}));
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 4);
    QCOMPARE(pace.rests(), (QList<std::chrono::milliseconds>{std::chrono::milliseconds(250),
                                                             std::chrono::milliseconds(250)}));
}

void TestOpportunitiesTab::secondScanAlongside()
{
    ManualPace pace;
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10, 4.0)}));
    Store &store = fixture.start(data({u"one"_s, u"two"_s}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    tab.findChild<QPushButton *>(u"analyseButton"_s)->click();
    QTRY_COMPARE(pace.waiting(), 1);
    // Return applies no condition: the extra term goes alongside the running scan.
    auto *field = tab.findChild<QLineEdit *>(u"customInput"_s);
    field->setText(u"extra"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(pace.waiting(), 2);
    // One release frees both pauses. The extra scan ends, while the first goes on to "two" and
    // rests again. Its progress of 2/2 does not count the extra term, and the rows stand in the
    // order their answers came.
    pace.release();
    // The extra term's scan is done; the first one still runs.
    QTRY_COMPARE(pace.waiting(), 1);
    QVERIFY(tab.running());
    QCOMPARE(tab.progress(), u"2/2"_s);
    pace.release();
    QTRY_VERIFY(!tab.running());
    QVERIFY(tab.progress().isEmpty());
    QStringList terms;
    for (const Row &r : tab.rows())
        terms.append(r.term);
    QCOMPARE(terms, (QStringList{u"one"_s, u"extra"_s, u"two"_s}));
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 3);
}

void TestOpportunitiesTab::appSwitchMidScanDropsRows()
{
    ManualPace pace;
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(1, u"A"_s, 10, 4.0)}), {}, 0, false};
    held.held = true;
    fixture.server().on(u"/search"_s, held);
    Store &store = fixture.start(data({u"one"_s, u"two"_s}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    tab.findChild<QPushButton *>(u"analyseButton"_s)->click();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    // The switch must stop the scan at once, before the held answer is out. The late answer then
    // has to be dropped, not added as a row under the other app.
    store.setSelectedAppId(otherId);
    QVERIFY(!tab.running());
    fixture.server().release();
    pace.release();
    settle();
    QVERIFY(tab.rows().isEmpty());
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
}

void TestOpportunitiesTab::leavingMidScan()
{
    ManualPace pace;
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(1, u"A"_s, 10, 4.0)}), {}, 0, false};
    held.held = true;
    fixture.server().on(u"/search"_s, held);
    Store &store = fixture.start(data({u"one"_s, u"two"_s}), ownId);
    fixture.setPace(&pace);
    auto tab = std::make_unique<OpportunitiesTab>(store, fixture.net());
    tab->findChild<QPushButton *>(u"analyseButton"_s)->click();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    // Destroys the tab while its request is still open, which is why it lives in a unique_ptr
    // here. The answer then arrives with no tab left; it must touch nothing of it and start no
    // search for "two".
    tab.reset();
    fixture.server().release();
    pace.release();
    settle();
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
}

void TestOpportunitiesTab::gapToWeakest()
{
    ManualPace pace(true);
    ResearchFixture fixture;
    fixture.server().on(u"/lookup"_s, 200, answer({storeRow(ownId, u"Own"_s, 1000, 4.25)}));
    // The weakest app has 1000 ratings for the first term and 1001 for the second. Against the own
    // 1000, the gaps are 0, which counts as enough, and +1.
    fixture.server().onSequence(u"/search"_s,
                                {FakeResponse{200, answer({storeRow(1, u"A"_s, 1000)}), {}, 0, false},
                                 FakeResponse{200, answer({storeRow(1, u"A"_s, 1001)}), {}, 0, false}});
    Store &store = fixture.start(data({u"even"_s, u"short"_s}), ownId);
    fixture.setPace(&pace);
    OpportunitiesTab tab(store, fixture.net());
    // The gaps need the own count, so the lookup has to be in before the analysis starts.
    QTRY_VERIFY(tab.mine());
    QCOMPARE(tab.mine()->count, 1000);
    QVERIFY(tab.findChild<QLabel *>(u"mineLabel"_s)->text().contains(u"1000"_s) ||
            tab.findChild<QLabel *>(u"mineLabel"_s)->text().contains(u"1K"_s));
    tab.findChild<QPushButton *>(u"analyseButton"_s)->click();
    QTRY_VERIFY(!tab.running());
    QStringList marks;
    for (QLabel *label : tab.findChildren<QLabel *>(u"gapLabel"_s))
        marks.append(label->text());
    // Sorted because the order in which child labels are found need not be that of the rows.
    marks.sort();
    QCOMPARE(marks, (QStringList{u"+1"_s, tx("Yeterli")}));
}

void TestOpportunitiesTab::disabledWithoutKeywords()
{
    ResearchFixture fixture;
    Store &store = fixture.start(data({}), ownId);
    OpportunitiesTab tab(store, fixture.net());
    QVERIFY(!tab.findChild<QPushButton *>(u"analyseButton"_s)->isEnabled());
    // The try button is off because the field is empty; with text in it, it works, as the " Alpha"
    // case shows.
    QVERIFY(!tab.findChild<QPushButton *>(u"tryButton"_s)->isEnabled());
}

QTEST_MAIN(TestOpportunitiesTab)
#include "tst_opportunities_tab.moc"
