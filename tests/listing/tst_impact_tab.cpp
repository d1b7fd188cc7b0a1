/*
 * Checks how the effect of a listing change on keyword ranks is measured and shown. The static
 * functions are tested on hand-built data: events() merges snapshot changes with manual marks, and
 * result() compares ranks before and after a change. The page tests run on a store whose clock is
 * replaced by a fake one, because the outcome depends on how many days have passed since the
 * change. All histories are laid out around the fixed instant `change`.
 */
#include "core/store.h"
#include "listing/impact_tab.h"
#include "support/fake_clock.h"
#include "support/store_fixture.h"
#include "ui/card.h"
#include "ui/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestImpactTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventsSkipPriceOnly();
    void windows_data();
    void windows();
    void unrankedCountsAs201AndTopSix();
    void verdicts_data();
    void verdicts();
    void signedNumbers();
    void marksRoundTrip();
};

namespace {
constexpr double dayLength = 86400;
// Date counts seconds, so this is day 1000, far enough from zero to leave room for the days before
// it.
const Date change{1000 * dayLength};

MetaSnapshot snap(double day, const QString &name, const QString &price)
{
    MetaSnapshot s;
    s.date = Date{day * dayLength};
    s.name = name;
    s.price = price;
    return s;
}

// One rank point a day at noon, from `from` days after the change to `to`, all at `rank`.
TrackedKeyword keyword(const QString &term, std::optional<qint64> before, std::optional<qint64> after)
{
    TrackedKeyword k = trackedKeyword(1, term, u"us"_s);
    // Seven points before the change, each one second past a whole-day offset, so the oldest is
    // just under seven days away.
    for (int d = -7; d < 0; ++d)
        k.history.append({Date{change.seconds + d * dayLength + 1}, before});
    // Nine points after it, on exact day offsets. There is none at the change itself, and an empty
    // rank means unranked.
    for (int d = 1; d <= 9; ++d)
        k.history.append({Date{change.seconds + d * dayLength}, after});
    return k;
}
} // namespace

void TestImpactTab::eventsSkipPriceOnly()
{
    AppData data;
    // The snapshots and marks are optional members and must be created before they are
    // dereferenced below.
    data.snapshots.emplace();
    (*data.snapshots)[1] = {snap(1, u"A"_s, u"$1"_s), snap(2, u"A"_s, u"$2"_s), snap(3, u"B"_s, u"$3"_s)};
    data.marks.emplace();
    (*data.marks)[1] = {Date{2.5 * dayLength}, Date{3 * dayLength}};
    // Day 2 changes only the price and gives no event. Day 3 changes name and price and gives one,
    // labelled by the name. With the two marks that makes three, newest first.
    const QList<ImpactTab::Event> events = ImpactTab::events(data, 1);
    QCOMPARE(events.size(), 3);
    // Equal dates keep snapshots before marks.
    QCOMPARE(events[0], (ImpactTab::Event{Date{3 * dayLength}, u"Ad"_s, false}));
    QCOMPARE(events[1], (ImpactTab::Event{Date{3 * dayLength}, u"Elle işaretlendi"_s, true}));
    QCOMPARE(events[2].date, Date{2.5 * dayLength});
    QVERIFY(ImpactTab::events(data, 2).isEmpty());
}

void TestImpactTab::windows_data()
{
    QTest::addColumn<double>("age");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("avg");
    // The point of day 1 already exists here, yet no result is given. The last two columns are not
    // compared in this row.
    QTest::newRow("1.9 days: waiting") << 1.9 << false << 0 << 0.0;
    // From 12 hours to 3 days: the points of days 1 and 2.
    QTest::newRow("2.0 days") << 2.0 << true << 2 << 15.0;
    // Nine points follow the change, but only seven are used.
    QTest::newRow("10 days: at most 7") << 10.0 << true << 7 << 15.0;
}

void TestImpactTab::windows()
{
    QFETCH(double, age);
    QFETCH(bool, measured);
    QFETCH(int, n);
    QFETCH(double, avg);
    // A fall from rank 30 to 15 counts as +15, since a smaller rank is better.
    TrackedKeyword k = keyword(u"timer"_s, 30, 15);
    const auto result = ImpactTab::result({k}, change, Date{change.seconds + age * dayLength});
    QCOMPARE(result.has_value(), measured);
    if (!result)
        return;
    QCOMPARE(result->n, n);
    QCOMPARE(result->avg, avg);
    QCOMPARE(result->up, 1);
}

void TestImpactTab::unrankedCountsAs201AndTopSix()
{
    // An unranked point counts as 201, so this keyword scores 150 - 201 = -51.
    QList<TrackedKeyword> keywords{keyword(u"gone"_s, 150, std::nullopt)};
    // These score 20 - (20 - i) = i, from 0 for k0 to 5 for k5.
    for (int i = 0; i < 6; ++i)
        keywords.append(keyword(u"k"_s + QString::number(i), 20, 20 - i));
    // Scores 201 - 3 = 198.
    keywords.append(keyword(u"new"_s, std::nullopt, 3));
    // Has no point before the change and is left out. Were the missing side taken as 201, it would
    // score 200 and lead the list.
    TrackedKeyword late = trackedKeyword(1, u"late"_s, u"us"_s);
    late.history.append({Date{change.seconds + dayLength}, 1});
    keywords.append(late);
    const auto result = ImpactTab::result(keywords, change, Date{change.seconds + 10 * dayLength});
    QVERIFY(result);
    QCOMPARE(result->top.size(), 6);
    // The order is by size regardless of sign: 198, -51, then 5, 4, 3 and 2. That fills the six
    // places and leaves out k1 and k0.
    QCOMPARE(result->top[0], (std::pair{u"new"_s, 198.0}));
    QCOMPARE(result->top[1], (std::pair{u"gone"_s, -51.0}));
    QCOMPARE(result->top[2].first, u"k5"_s);
    // Up counts "new" and k1 to k5, down counts "gone", and k0 with no movement is in neither.
    QCOMPARE(result->up, 6);
    QCOMPARE(result->down, 1);
}

void TestImpactTab::verdicts_data()
{
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("average");
    // The rank before is 20 in each row, so 19 gives +1. Both limits are inclusive: exactly one
    // place already earns a verdict.
    QTest::newRow("exactly +1") << qint64(19) << u"Sonuç: bu değişiklik işe yaradı."_s << u"+1.0"_s;
    QTest::newRow("exactly -1") << qint64(21)
                                << u"Sonuç: bu değişiklik sıraları düşürdü. Geri almayı düşün."_s
                                << u"-1.0"_s;
    QTest::newRow("zero") << qint64(20) << u"Sonuç: belirgin etki yok."_s << u"+0.0"_s;
}

void TestImpactTab::verdicts()
{
    QFETCH(qint64, after);
    QFETCH(QString, verdict);
    QFETCH(QString, average);
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    data.keywords = {keyword(u"timer"_s, 20, after)};
    data.marks.emplace();
    (*data.marks)[1] = {change};
    StoreFixture fixture;
    QVERIFY(fixture.start(data, 1));
    // The histories lie around day 1000, so the store needs a clock near it. Five days past the
    // change, the points of days 1 to 5 count, which is the "5 gün" in the note.
    fixture.store().setClock(
        std::make_unique<Test::FakeClock>(Date{change.seconds + 5 * dayLength}.toDateTime()));
    ImpactTab tab(fixture.store());
    fixture.store().save();
    QCOMPARE(tab.findChild<QLabel *>(u"verdictLabel"_s)->text(), verdict);
    QCOMPARE(tab.findChild<StatCard *>(u"averageCard"_s)->value(), average);
    QCOMPARE(tab.findChild<StatCard *>(u"averageCard"_s)->note(), u"Veri: 5 gün"_s);
}

void TestImpactTab::signedNumbers()
{
    // The sign comes from the value before rounding, so 0.4 gives "+0" and -0.4 gives "-0". Zero
    // itself takes a plus.
    QCOMPARE(ImpactTab::signedNumber(0.4, 0), u"+0"_s);
    QCOMPARE(ImpactTab::signedNumber(-0.4, 0), u"-0"_s);
    QCOMPARE(ImpactTab::signedNumber(0, 1), u"+0.0"_s);
    QCOMPARE(ImpactTab::signedNumber(-51, 0), u"-51"_s);
}

void TestImpactTab::marksRoundTrip()
{
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    StoreFixture fixture;
    QVERIFY(fixture.start(data, 1));
    auto clock = std::make_unique<Test::FakeClock>(Date{change.seconds}.toDateTime());
    // The store takes ownership of the clock, so this plain pointer is kept to move the time
    // later. It is valid only while the store holds that clock.
    Test::FakeClock *time = clock.get();
    fixture.store().setClock(std::move(clock));
    {
        ImpactTab tab(fixture.store());
        QVERIFY(tab.findChild<QWidget *>(u"emptyCard"_s));
        tab.findChild<QPushButton *>(u"markButton"_s)->click();
        // A mark takes the clock's current time. Moving on by a minute gives the second mark its
        // own date.
        time->set(time->now().addSecs(60));
        tab.findChild<QPushButton *>(u"markButton"_s)->click();
        QCOMPARE(tab.findChildren<Card *>(u"markCard"_s).size(), 2);
        QCOMPARE(tab.findChild<QLabel *>(u"waitingLabel"_s)->text(),
                 u"Veri bekleniyor. Etki, değişiklikten 2 gün sonra hesaplanır."_s);
    }
    // The marks survive a fresh read of the data file.
    fixture.store().flush();
    fixture.store().reloadIfChanged();
    // A second store on the same preferences shows what was written, not what the first one holds
    // in memory.
    Store reread(fixture.preferences());
    QCOMPARE(reread.data().marks->value(1).size(), 2);

    ImpactTab tab(fixture.store());
    // Marks are listed newest first, so the first button removes the one made a minute later and
    // the mark at `change` stays.
    tab.findChildren<QToolButton *>(u"removeMarkButton"_s).first()->click();
    QCOMPARE(fixture.store().data().marks->value(1), QList<Date>{Date{change.seconds}});
    fixture.store().flush();
    Store after(fixture.preferences());
    QCOMPARE(after.data().marks->value(1), QList<Date>{Date{change.seconds}});
}

QTEST_MAIN(TestImpactTab)
#include "tst_impact_tab.moc"
