/*
 * Shows a TodayTab over a store filled with hand-made data and finds its widgets by object name,
 * so renaming an object in the tab breaks these tests. start() comes first in each test: it loads
 * the data, fixes the clock and builds a new tracker and tab. The tests then read labels and stat
 * cards, click buttons while spying on signals, or change the store and check that the tab
 * follows.
 */
#include "core/store.h"
#include "support/fake_clock.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "today/today_tab.h"
#include "ui/empty_card.h"
#include "ui/stat_card.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownApp = 100;
// Used both for the fake clock and for the dates of the ranks, so the last rank of a keyword
// always falls on the tab's today.
const QDateTime now(QDate(2024, 6, 12), QTime(12, 0), QTimeZone("Europe/Istanbul"));

// Oldest rank first, one a day: {10, 18} means 10 yesterday and 18 today.
TrackedKeyword ranked(const QString &term, const QList<std::optional<qint64>> &ranks)
{
    TrackedKeyword keyword = trackedKeyword(ownApp, term, u"us"_s);
    const double today = Date::fromDateTime(now).seconds;
    for (qsizetype index = 0; index < ranks.size(); ++index)
        keyword.history.append({Date{today - double(ranks.size() - 1 - index) * 86400}, ranks.at(index)});
    return keyword;
}
} // namespace

class TestTodayTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyShowsOnlyTheHead();
    void figures_data();
    void figures();
    void jobsAndDividers();
    void moversShowSixAndOpenTheDetail();
    void refreshButtonFollowsTheStore();
    void openGoesToTheSection();
    void rivalWithoutOwnRank();

private:
    void start(const QList<TrackedKeyword> &keywords, bool refreshedToday = true);
    // Searches the whole tree under the tab and leaves out widgets that are hidden themselves or
    // sit in a hidden parent below the tab.
    template <typename T> QList<T *> visibleChildren(const QString &name) const
    {
        // Rows added to a shown card show on the next pass of the event loop.
        QCoreApplication::processEvents();
        QList<T *> result;
        for (T *child : m_tab->findChildren<T *>(name))
            if (child->isVisibleTo(m_tab.get()))
                result.append(child);
        return result;
    }
    // The name has to belong to a StatCard in the tab, as the search result is used directly.
    QString statValue(const QString &name) const { return m_tab->findChild<StatCard *>(name)->value(); }

    // Members are destroyed in reverse order, so the tab goes before the opener, the tracker and
    // the store it was built on. Keep it last.
    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
    std::unique_ptr<TodayTab> m_tab;
};

// Can be called again within a test. The old tab goes first, then the tracker whose parts it was
// given, and only then is the store loaded anew.
void TestTodayTab::start(const QList<TrackedKeyword> &keywords, bool refreshedToday)
{
    m_tab.reset();
    m_tracker.reset();
    AppData data;
    data.apps = {trackedApp(ownApp, u"Notes"_s), trackedApp(200, u"Rival"_s)};
    data.keywords = keywords;
    QVERIFY(m_fixture.start(data, ownApp));
    // The clock and the refresh date are set before the tab is built, so its first display already
    // uses the fixed day.
    m_fixture.store().setClock(std::make_unique<FakeClock>(now));
    m_fixture.store().mutableData().lastRefresh =
        refreshedToday ? std::optional(Date::fromDateTime(now)) : std::nullopt;
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_tab = std::make_unique<TodayTab>(m_fixture.store(), m_tracker->tracker.refresher(),
                                       m_tracker->tracker.weekly(), m_tracker->keychain, m_opener);
    m_tab->resize(900, 1400);
    // The tab has to be shown because some tests ask isVisible(), which is false while a parent
    // window is hidden.
    m_tab->show();
}

void TestTodayTab::emptyShowsOnlyTheHead()
{
    // The store is not empty here: its one keyword belongs to another country, and the tab must
    // still show the empty card.
    TrackedKeyword other = ranked(u"elsewhere"_s, {3});
    other.country = u"de"_s;
    start({other});
    QVERIFY(m_tab->findChild<EmptyCard *>(u"emptyCard"_s)->isVisible());
    QCOMPARE(m_tab->findChild<EmptyCard *>(u"emptyCard"_s)->title(), u"Takip edilen kelime yok"_s);
    QVERIFY(!m_tab->findChild<QWidget *>(u"todayContent"_s)->isVisible());
    QVERIFY(!m_tab->findChild<QWidget *>(u"weeklyCard"_s)->isVisible());
    QVERIFY(!m_tab->findChild<QLabel *>(u"overlineLabel"_s)->text().isEmpty());
}

// Halves go to the even number: 3.5 gives 4, but 2.5 gives 2. Keywords without a rank are left out
// of both the sum and the count, so 2, 3 and none still average 2.5. With no rank at all a dash is
// shown.
void TestTodayTab::figures_data()
{
    QTest::addColumn<QList<std::optional<qint64>>>("newest");
    QTest::addColumn<QString>("mean");
    QTest::newRow("3 and 4") << QList<std::optional<qint64>>{3, 4} << u"4"_s;
    QTest::newRow("2 and 3") << QList<std::optional<qint64>>{2, 3} << u"2"_s;
    QTest::newRow("unranked left out") << QList<std::optional<qint64>>{2, 3, std::nullopt} << u"2"_s;
    QTest::newRow("none ranked") << QList<std::optional<qint64>>{std::nullopt, std::nullopt} << u"-"_s;
}

void TestTodayTab::figures()
{
    QFETCH(QList<std::optional<qint64>>, newest);
    QFETCH(QString, mean);
    QList<TrackedKeyword> keywords;
    for (const std::optional<qint64> &rank : newest)
        keywords.append(ranked(u"term %1"_s.arg(keywords.size()), {rank}));
    start(keywords);
    // The mean skips keywords without a rank, while the note on the other card counts them too.
    QCOMPARE(statValue(u"meanStat"_s), mean);
    QCOMPARE(m_tab->findChild<StatCard *>(u"topTenStat"_s)->note(),
             u"Toplam kelime: %1"_s.arg(newest.size()));
}

void TestTodayTab::jobsAndDividers()
{
    // Only the "few keywords" job.
    start({ranked(u"a"_s, {50, 50})});
    QCOMPARE(visibleChildren<QWidget>(u"actionRow"_s).size(), 1);
    QCOMPARE(visibleChildren<QWidget>(u"rowDivider"_s).size(), 0);
    QCOMPARE(statValue(u"risingStat"_s), u"0"_s);

    // Refresh due, a fall and the few keywords job: three rows, two dividers.
    start({ranked(u"a"_s, {10, 18}), ranked(u"b"_s, {9, 3})}, false);
    QCOMPARE(visibleChildren<QWidget>(u"actionRow"_s).size(), 3);
    QCOMPARE(visibleChildren<QWidget>(u"rowDivider"_s).size(), 2);
    // "b" went from 9 to 3 and rises, "a" went from 10 to 18 and falls. Today's ranks are 18 and
    // 3, so one is in the top ten.
    QCOMPARE(statValue(u"risingStat"_s), u"1"_s);
    QCOMPARE(statValue(u"fallingStat"_s), u"1"_s);
    QCOMPARE(statValue(u"topTenStat"_s), u"1"_s);
}

void TestTodayTab::moversShowSixAndOpenTheDetail()
{
    QList<TrackedKeyword> keywords;
    // The moves run from 1 place (30 to 29) up to 7 (30 to 23). With six rows, "mover 0" is the
    // one left out.
    for (int index = 0; index < 7; ++index)
        keywords.append(ranked(u"mover %1"_s.arg(index), {30, 30 - index - 1}));
    start(keywords);
    const QList<QPushButton *> rows = visibleChildren<QPushButton>(u"moverButton"_s);
    QCOMPARE(rows.size(), 6);
    // The largest move comes first.
    QCOMPARE(rows.first()->accessibleName(), u"mover 6"_s);
    QVERIFY(m_tab->findChild<QWidget *>(u"moversCard"_s)->findChild<QLabel *>(u"emptyLabel"_s) == nullptr);

    QSignalSpy detail(m_tab.get(), &TodayTab::detailRequested);
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    QCOMPARE(detail.size(), 1);
    QCOMPARE(detail.first().first().value<TrackedKeyword>().term, u"mover 6"_s);
}

void TestTodayTab::refreshButtonFollowsTheStore()
{
    start({ranked(u"a"_s, {50, 50})}, false);
    // Looks the button up afresh each time, since a stored pointer could outlive a row the tab has
    // replaced. The text is compared because other jobs use the same object name.
    auto buttonOf = [this] {
        for (QPushButton *button : visibleChildren<QPushButton>(u"actionButton"_s))
            if (button->text() == u"Yenile"_s)
                return button;
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<QPushButton *>(nullptr);
    };
    QVERIFY(buttonOf());
    QVERIFY(buttonOf()->isEnabled());
    m_fixture.store().setRefreshing(true);
    QVERIFY(buttonOf());
    // While a refresh runs the job stays in the list; only its button is disabled.
    QVERIFY(!buttonOf()->isEnabled());
    m_fixture.store().setRefreshing(false);
    QVERIFY(buttonOf());
    QVERIFY(buttonOf()->isEnabled());
    // A refresh that ends today removes the job.
    m_fixture.store().mutableData().lastRefresh = Date::fromDateTime(now);
    // The new date is written first and then saved; after that the job must be gone.
    m_fixture.store().save();
    QVERIFY(!buttonOf());
}

void TestTodayTab::openGoesToTheSection()
{
    start({ranked(u"a"_s, {50, 50})});
    QSignalSpy section(m_tab.get(), &TodayTab::sectionRequested);
    // value(0) gives null for an empty list, so the check below fails cleanly instead of reading
    // past the end.
    QPushButton *open = visibleChildren<QPushButton>(u"actionButton"_s).value(0);
    QVERIFY(open);
    QCOMPARE(open->text(), u"Aç"_s);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(section.size(), 1);
    QCOMPARE(section.first().first().value<AppSection>(), AppSection::keywords);
}

void TestTodayTab::rivalWithoutOwnRank()
{
    // No own rank, while the rival that start() adds as 200 stands at 40: the row must show a dash
    // for the own side.
    TrackedKeyword keyword = ranked(u"budget"_s, {std::nullopt});
    keyword.rivalRanks = QMap<qint64, qint64>{{200, 40}};
    start({keyword});
    const QList<QLabel *> own = visibleChildren<QLabel>(u"ownRankLabel"_s);
    QCOMPARE(own.size(), 1);
    QCOMPARE(own.first()->text(), u"Sen: -"_s);
    QCOMPARE(visibleChildren<QLabel>(u"rivalRankLabel"_s).first()->text(), u"#40"_s);
}

// Creates the application object that widgets need before the first test runs.
QTEST_MAIN(TestTodayTab)
#include "tst_today_tab.moc"
