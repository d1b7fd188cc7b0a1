/*
 * Runs the tracker's rank checks and refreshes against a local fake server, a settable clock and a
 * pace that can hold the rests between searches. Most tests go through startStore, which lets a
 * launch refresh of no data finish before the test's own data goes in; the test then sets the
 * server's answers, runs a check or a refresh and compares the store, the reports and the
 * requests. A rank check hands its keyword back and leaves the writing to its caller, while a
 * refresh writes ranks, refresh date and weekly note itself. Several tests hold an answer or a
 * rest and act on the store or tracker while the run is suspended.
 */
#include "core/data_file.h"
#include "core/l10n.h"
#include "core/paths.h"
#include "core/store.h"
#include "core/store_api.h"
#include "core/store_records.h"
#include "support/coro.h"
#include "support/data_fixture.h"
#include "support/fake_clock.h"
#include "support/fake_secret_store.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace std::chrono_literals;

using Ids = QList<qint64>;
using Rivals = QMap<qint64, qint64>;
using OptionalRivals = std::optional<Rivals>;

// The data tables keep their cells by metatype, so the types used with addColumn and QFETCH are
// declared here, before the first use.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<QStringList>)

class TestRefresher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // rows do not share a home folder, a server or stored data.
    void init();
    void cleanup();
    void rankIsTheFirstPosition_data();
    void rankIsTheFirstPosition();
    void oneDayKeepsOnePoint();
    void keepsTheNewest120TopTens();
    void rivalsTopTenAndEstimates();
    void failedSearchChangesNothing_data();
    void failedSearchChangesNothing();
    void refreshReportsItsChanges();
    void keywordsOneAtATime();
    void secondRefreshReturnsAtOnce();
    void storeGoneDuringRefresh();
    void dailyTrigger_data();
    void dailyTrigger();
    void launchAndHourlyTriggers();
    void launchRefreshWaitsForTheData_data();
    void launchRefreshWaitsForTheData();
    void weeklyNote_data();
    void weeklyNote();
    void keyReadRunsNoNestedLoop();
    void editsDuringRefresh_data();
    void editsDuringRefresh();

private:
    // A store on the fake clock and a tracker whose launch refresh (of no data) is over, then holding `data`.
    // The refresh rests end at once, or with `heldRests` wait for the test.
    bool startStore(const AppData &data, const QDateTime &now, bool heldRests = false);
    Date today() const { return Date::fromDateTime(m_clock->now()).startOfDay(); }

    // Members are destroyed from the bottom up: the tracker goes before the store and the pace it
    // was given, and those go before the services and the home folder. Keep that order when adding
    // one.
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    // Belongs to m_services and is valid only between init and cleanup.
    FakeHttpServer *m_server = nullptr;
    // The tracker gets this as a plain pointer through Net, so it has to outlive the tracker.
    std::unique_ptr<ManualPace> m_pace;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    // Owned by m_store, which takes it in setClock. The pointer is kept to move the time during a
    // test and must not be used once that store is gone.
    FakeClock *m_clock = nullptr;
};

namespace {

// These ids stay clear of the 9000 range that strangers() hands out, so a filler app cannot count
// as a rival.
constexpr qint64 ownApp = 100;
constexpr qint64 rivalApp = 200;
constexpr qint64 otherApp = 300;
// The weekdays matter: the weekly note follows different rules on a Monday than on the Wednesday
// tested here.
const QDate monday(2024, 3, 11);
const QDate wednesday(2024, 3, 13);

// Local time, as is dayStart below. Both have to use the same zone, since history points are
// compared by the local day they fall on.
QDateTime at(QDate day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute));
}

Date dayStart(QDate day)
{
    return Date::fromDateTime(day.startOfDay());
}

// A search answer listing the apps in order.
QByteArray searchAnswer(const Ids &ids)
{
    QJsonArray rows;
    for (qint64 id : ids)
        rows.append(QJsonObject{{QStringLiteral("trackId"), id},
                                {QStringLiteral("trackName"), QStringLiteral("App %1").arg(id)}});
    return QJsonDocument(
               QJsonObject{{QStringLiteral("resultCount"), rows.size()}, {QStringLiteral("results"), rows}})
        .toJson(QJsonDocument::Compact);
}

// A plain successful answer. Elsewhere the fifth field set to true drops the connection, and a
// sixth set to true holds the answer until the server's release() is called.
FakeResponse found(const Ids &ids)
{
    return FakeResponse{200, searchAnswer(ids), {}, 0, false};
}

// Apps nobody tracks.
Ids strangers(int count)
{
    // Ids count up from 9000: strangers(5) gives 9000 to 9004, which is why a test that needs more
    // fillers after it goes on with 9005.
    Ids ids;
    for (int i = 0; i < count; ++i)
        ids.append(9000 + i);
    return ids;
}

// A keyword in "us" with its history.
TrackedKeyword keyword(qint64 appId, const QString &term, const QList<RankPoint> &history = {})
{
    TrackedKeyword k = trackedKeyword(appId, term);
    k.history = history;
    return k;
}

// The order of the apps is relied on: the progress texts are expected in this order, and
// editsDuringRefresh removes the last one to take away otherApp.
AppData tracking(const QList<TrackedKeyword> &keywords)
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Notes - Budget Planner")),
                 trackedApp(rivalApp, QStringLiteral("Rival")),
                 trackedApp(otherApp, QStringLiteral("Other"))};
    data.keywords = keywords;
    return data;
}

QStringList termsOf(const QList<TrackedKeyword> &keywords)
{
    QStringList terms;
    for (const TrackedKeyword &k : keywords)
        terms.append(k.term);
    return terms;
}

} // namespace

void TestRefresher::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestRefresher::cleanup()
{
    // The tracker works on the store and on the client of the services, so it goes first. The home
    // folder goes last, after the store that keeps its file there.
    m_tracker.reset();
    m_store.reset();
    m_services.reset();
    m_home.reset();
}

bool TestRefresher::startStore(const AppData &data, const QDateTime &now, bool heldRests)
{
    // A tracker left from an earlier call refers to the old store and the old pace, so it has to
    // go before either is replaced.
    m_tracker.reset();
    m_store = std::make_unique<Store>(m_home->preferences());
    // The argument says whether rests end by themselves, the opposite of heldRests.
    m_pace = std::make_unique<ManualPace>(!heldRests);
    m_clock = new FakeClock(now);
    // The clock goes in before the tracker exists, so the launch refresh already stamps the test's
    // time and not the real one.
    m_store->setClock(std::unique_ptr<Clock>(m_clock));
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client(), m_pace.get()});
    m_tracker->tracker.refresher().start();
    // The launch refresh has no data to work on and ends by stamping lastRefresh, so a value there
    // shows it is over. Putting the data in earlier would let that refresh work on it.
    if (!QTest::qWaitFor([this] { return m_store->data().lastRefresh.has_value(); }))
        return false;
    // Replaces everything, the launch stamp included: lastRefresh is now what the test gave, or
    // empty.
    m_store->mutableData() = data;
    // Requests counted by the tests start from zero here, whatever the launch sent.
    m_server->clearRequests();
    return true;
}

// Positions count from 1. With 199 strangers in front, the app sits at position 200, the last one
// that a search with limit=200 can return. In the row listed twice, the own app is at 2 and 4 and
// the rival at 3 and 5; the first of each counts.
void TestRefresher::rankIsTheFirstPosition_data()
{
    QTest::addColumn<Ids>("results");
    QTest::addColumn<std::optional<qint64>>("rank");
    QTest::addColumn<Rivals>("rivals");
    QTest::newRow("first") << Ids{ownApp, 9000, rivalApp} << std::optional<qint64>(1)
                           << Rivals{{rivalApp, 3}};
    QTest::newRow("200th") << strangers(199) + Ids{ownApp} << std::optional<qint64>(200) << Rivals();
    QTest::newRow("missing") << strangers(199) + Ids{otherApp} << std::optional<qint64>()
                             << Rivals{{otherApp, 200}};
    QTest::newRow("listed twice") << Ids{9000, ownApp, rivalApp, ownApp, rivalApp} << std::optional<qint64>(2)
                                  << Rivals{{rivalApp, 3}};
    QTest::newRow("no results") << Ids{} << std::optional<qint64>() << Rivals();
}

void TestRefresher::rankIsTheFirstPosition()
{
    QFETCH(Ids, results);
    QFETCH(std::optional<qint64>, rank);
    QFETCH(Rivals, rivals);
    QVERIFY(startStore(tracking({keyword(ownApp, QStringLiteral("budget app"))}), at(monday, 9)));
    m_server->on(QStringLiteral("/search"), found(results));

    const auto outcome =
        outcomeOf(m_tracker->tracker.rankCheck().check(m_store->data().keywords.first(), Platform::iphone));
    // There are two layers: the value that outcomeOf collected, and inside it the optional that
    // check returns, which is empty when the search failed.
    QVERIFY(outcome.value && *outcome.value);
    const TrackedKeyword checked = **outcome.value;
    // An app that is not found still gets a point for the day, one without a rank. That differs
    // from no point at all, which means no check took place.
    QCOMPARE(checked.history, (QList<RankPoint>{{dayStart(monday), rank}}));
    // After a check without rivals the map is present but empty, not absent.
    QCOMPARE(checked.rivalRanks, OptionalRivals(rivals));
    QVERIFY(checked.difficulty && checked.popularity);
    // The keyword is the caller's: the stored one waits for the caller to write it back.
    QVERIFY(m_store->data().keywords.first().history.isEmpty());
    QCOMPARE(m_server->requests().size(), 1);
    // The raw target is compared, not the decoded query, so the encoding of the space as %20 is
    // covered too.
    QCOMPARE(m_server->requests().first().rawTarget,
             QByteArray("/search?term=budget%20app&country=us&entity=software&limit=200"));
}

// Points belong to calendar days. The checks at 00:01 and 23:59 on Monday find ranks 2 and 5 and
// leave one point, 5; the check two minutes later, on Tuesday, adds a second one with rank 1.
// Sunday's point stays untouched throughout.
void TestRefresher::oneDayKeepsOnePoint()
{
    const RankPoint yesterday{dayStart(monday.addDays(-1)), 9};
    QVERIFY(startStore(tracking({keyword(ownApp, QStringLiteral("budget"), {yesterday})}), at(monday, 0, 1)));
    m_server->onSequence(QStringLiteral("/search"),
                         {found({9000, ownApp}), found({9000, 9001, 9002, 9003, ownApp}), found({ownApp})});
    // Does the caller's part: check returns a changed copy, and without writing it back the next
    // call would start from the old history.
    const auto checkAndKeep = [this] {
        std::optional<TrackedKeyword> checked = QCoro::waitFor(
            m_tracker->tracker.rankCheck().check(m_store->data().keywords.first(), Platform::iphone));
        QVERIFY(checked);
        m_store->mutableData().keywords.first() = *checked;
    };
    // Top ten lists are filed under term and country, not under the app. The check stores them
    // itself, so checkAndKeep writes back only the keyword.
    const QString key = QStringLiteral("budget|us");

    checkAndKeep();
    m_clock->set(at(monday, 23, 59));
    checkAndKeep();
    QCOMPARE(m_store->data().keywords.first().history, (QList<RankPoint>{yesterday, {dayStart(monday), 5}}));
    // The list follows the same rule as the rank: the later check of the day replaces the two apps
    // found at 00:01 with these five.
    QCOMPARE(m_store->data().top10->value(key),
             (QList<Top10Snap>{
                 {dayStart(monday),
                  {9000, 9001, 9002, 9003, ownApp},
                  {QStringLiteral("App 9000"), QStringLiteral("App 9001"), QStringLiteral("App 9002"),
                   QStringLiteral("App 9003"), QStringLiteral("App 100")}}}));

    m_clock->set(at(monday.addDays(1), 0, 1));
    checkAndKeep();
    QCOMPARE(m_store->data().keywords.first().history,
             (QList<RankPoint>{yesterday, {dayStart(monday), 5}, {dayStart(monday.addDays(1)), 1}}));
    QCOMPARE(m_store->data().top10->value(key).size(), 2);
    QCOMPARE(m_store->data().top10->value(key).last().ids, Ids{ownApp});
}

void TestRefresher::keepsTheNewest120TopTens()
{
    AppData data = tracking({keyword(ownApp, QStringLiteral("budget"))});
    QList<Top10Snap> snaps;
    // Builds 120 lists, oldest first, from 120 days ago to yesterday. Today's list makes 121, so
    // the one at index 0 is dropped and snaps[1], from 119 days ago, becomes the first.
    for (int daysAgo = 120; daysAgo >= 1; --daysAgo)
        snaps.append({dayStart(monday.addDays(-daysAgo)), {daysAgo}, {QString::number(daysAgo)}});
    // Another storefront's list is a list of its own.
    data.top10 = QMap<QString, QList<Top10Snap>>{{QStringLiteral("budget|us"), snaps},
                                                 {QStringLiteral("budget|de"), {snaps.first()}}};
    QVERIFY(startStore(data, at(monday, 9)));
    m_server->on(QStringLiteral("/search"), found({ownApp}));

    QVERIFY(QCoro::waitFor(
        m_tracker->tracker.rankCheck().check(m_store->data().keywords.first(), Platform::iphone)));
    const QList<Top10Snap> kept = m_store->data().top10->value(QStringLiteral("budget|us"));
    QCOMPARE(kept.size(), 120);
    QCOMPARE(kept.first(), snaps[1]);
    QCOMPARE(kept.last(), (Top10Snap{dayStart(monday), {ownApp}, {QStringLiteral("App 100")}}));
    // The limit and the new list apply to the checked key only; the "de" list keeps its one entry.
    QCOMPARE(m_store->data().top10->value(QStringLiteral("budget|de")).size(), 1);
}

void TestRefresher::rivalsTopTenAndEstimates()
{
    const QByteArray answer = readData(QStringLiteral("store/mac-search-things.json"));
    const QList<StoreApp> results = SearchResponse::decode(answer)->results;
    // Three of these apps are in the recorded answer; absent is not.
    constexpr qint64 random = 1128190780, toDoLists = 416993121, omniFocus = 1346203938, absent = 42;
    AppData data;
    data.apps = {trackedApp(random, QStringLiteral("Random"), Platform::mac),
                 trackedApp(toDoLists, QStringLiteral("To-do")),
                 trackedApp(omniFocus, QStringLiteral("OmniFocus")),
                 trackedApp(absent, QStringLiteral("Absent"))};
    TrackedKeyword things = keyword(random, QStringLiteral("things"));
    things.rivalRanks = Rivals{{absent, 3}, {toDoLists, 11}};
    data.keywords = {things};
    QVERIFY(startStore(data, at(monday, 9)));
    m_server->on(QStringLiteral("/search"), FakeResponse{200, answer, {}, 0, false});

    // The call runs up to the search and returns a suspended task, so the app list can be changed
    // before the answer is handled. The rivals are therefore taken from the list as it stands
    // after the answer.
    auto task = m_tracker->tracker.rankCheck().check(things, Platform::mac);
    // Removed while the search is under way: no longer a rival.
    m_store->mutableData().apps.removeAt(2);
    const std::optional<TrackedKeyword> checked = QCoro::waitFor(std::move(task));
    QVERIFY(checked);

    QCOMPARE(checked->currentRank(), 4);
    QCOMPARE(checked->rivalRanks, OptionalRivals(Rivals{{toDoLists, 9}}));
    QCOMPARE(checked->difficulty, StoreAPI::difficulty(results));
    QCOMPARE(checked->popularity, StoreAPI::popularityEstimate(results, QStringLiteral("things")));
    // Being a rival and being in the top ten are separate: omniFocus, just removed from the
    // tracked apps, is missing from rivalRanks but still closes the list at place ten.
    const Top10Snap snap = m_store->data().top10->value(QStringLiteral("things|us")).last();
    QCOMPARE(snap.ids.size(), 10);
    QCOMPARE(snap.ids.first(), 904280696);
    QCOMPARE(snap.ids.last(), omniFocus);
    QCOMPARE(snap.names.size(), 10);
    QCOMPARE(snap.names.first(), QStringLiteral("Things 3"));
    QCOMPARE(snap.names.last(), QStringLiteral("OmniFocus 3"));
    QCOMPARE(m_server->requests().first().query.queryItemValue(QStringLiteral("entity")),
             QStringLiteral("macSoftware"));
}

// Two kinds of failure, one without an answer and one with a status of 503 and a page that is no
// search result. Both must end the same way.
void TestRefresher::failedSearchChangesNothing_data()
{
    QTest::addColumn<FakeResponse>("failure");
    QTest::newRow("connection dropped") << FakeResponse{200, {}, {}, 0, true};
    QTest::newRow("error page") << FakeResponse{
        503, readData(QStringLiteral("store/error-page.html")), {}, 0, false};
}

void TestRefresher::failedSearchChangesNothing()
{
    QFETCH(FakeResponse, failure);
    TrackedKeyword budget = keyword(ownApp, QStringLiteral("budget"),
                                    {{dayStart(monday.addDays(-2)), 12}, {dayStart(monday.addDays(-1)), 8}});
    budget.rivalRanks = Rivals{{rivalApp, 3}};
    budget.difficulty = 40;
    budget.popularity = 55;
    AppData data = tracking({budget});
    data.top10 = QMap<QString, QList<Top10Snap>>{
        {QStringLiteral("budget|us"),
         {{dayStart(monday.addDays(-1)), {rivalApp}, {QStringLiteral("Rival")}}}}};
    // Yesterday's date, so that the new stamp expected below can only come from this refresh.
    data.lastRefresh = Date::fromDateTime(at(monday.addDays(-1), 9));
    QVERIFY(startStore(data, at(monday, 9)));
    m_server->on(QStringLiteral("/search"), failure);

    const auto outcome = outcomeOf(m_tracker->tracker.rankCheck().check(budget, Platform::iphone));
    // A failed search is a normal return with an empty optional, which tells the caller to write
    // nothing back.
    QVERIFY(outcome.value && !*outcome.value);
    QCoro::waitFor(m_tracker->tracker.refresher().refreshAll());

    QCOMPARE(m_store->data().keywords, QList<TrackedKeyword>{budget});
    QCOMPARE(m_store->data().top10, data.top10);
    // The day is stamped even though no search succeeded, so the daily trigger will not try again
    // before tomorrow.
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday, 9)));
    // Forces the pending write, so that the file can be compared with the data in memory.
    m_store->flush();
    QCOMPARE(DataFile::read(m_store->url()).data, std::optional<AppData>(m_store->data()));
    // The lines come from the unchanged data: yesterday's move is reported again.
    QCOMPARE(m_tracker->reports(), QList<QStringList>{{QStringLiteral("Notes · budget: #8 (▲4)")}});
}

// The own app was 5 and the rival 9; the answer puts the rival after five strangers at 6 and the
// own app at 9. The rival has passed it, which gives the first line, and the fall from 5 to 9
// gives the second with ▼4.
void TestRefresher::refreshReportsItsChanges()
{
    TrackedKeyword budget = keyword(ownApp, QStringLiteral("budget"), {{dayStart(monday.addDays(-1)), 5}});
    budget.rivalRanks = Rivals{{rivalApp, 9}};
    QVERIFY(startStore(tracking({budget}), at(monday, 9)));
    m_server->on(QStringLiteral("/search"), found(strangers(5) + Ids{rivalApp, 9005, 9006, ownApp}));

    QCoro::waitFor(m_tracker->tracker.refresher().refreshAll());

    const TrackedKeyword checked = m_store->data().keywords.first();
    QCOMPARE(checked.history.last(), (RankPoint{dayStart(monday), 9}));
    QCOMPARE(checked.rivalRanks, OptionalRivals(Rivals{{rivalApp, 6}}));
    QCOMPARE(m_tracker->reports(),
             (QList<QStringList>{{QStringLiteral("Rival seni geçti · budget · rakip #6, sen #9"),
                                  QStringLiteral("Notes · budget: #9 (▼4)")}}));
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday, 9)));
    m_store->flush();
    QCOMPARE(DataFile::read(m_store->url()).data, std::optional<AppData>(m_store->data()));
    QVERIFY(!m_store->refreshing());
    QCOMPARE(m_store->progress(), QString());
}

void TestRefresher::keywordsOneAtATime()
{
    // The middle keyword's app is no longer tracked: no search, no progress, no pause.
    QVERIFY(
        startStore(tracking({keyword(ownApp, QStringLiteral("alpha")), keyword(77, QStringLiteral("orphan")),
                             keyword(ownApp, QStringLiteral("beta"))}),
                   at(monday, 9), true));
    // The last true holds each answer, so the test decides when a search ends.
    m_server->on(QStringLiteral("/search"), FakeResponse{200, searchAnswer({ownApp}), {}, 0, false, true});
    // Starts with the idle text and takes a new entry only when the text changes, because the
    // signal may come without a change of progress.
    QStringList progress{m_store->progress()};
    connect(m_store.get(), &Store::refreshStateChanged, this, [&] {
        if (progress.last() != m_store->progress())
            progress.append(m_store->progress());
    });

    auto run = m_tracker->tracker.refresher().refreshAll();
    // Each search leaves only after the answer before it and the pause after that answer.
    for (qsizetype searched = 1; searched <= 2; ++searched) {
        // One pass: the request has arrived and its answer is held, with no rest running.
        // Releasing the answer starts the rest, and the count of searches stays the same until the
        // rest is released too.
        QTRY_COMPARE(m_server->heldCount(), 1);
        QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), searched);
        QCOMPARE(m_pace->waiting(), 0);
        m_server->release();
        QTRY_COMPARE(m_pace->waiting(), 1);
        QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), searched);
        m_pace->release();
    }
    QCoro::waitFor(std::move(run));

    const QList<ReceivedRequest> searches = m_server->requestsTo(QStringLiteral("/search"));
    QCOMPARE(searches.size(), 2);
    QCOMPARE(searches[0].query.queryItemValue(QStringLiteral("term")), QStringLiteral("alpha"));
    QCOMPARE(searches[1].query.queryItemValue(QStringLiteral("term")), QStringLiteral("beta"));
    // There is a rest after the last search as well, and the app pass that follows adds none.
    QCOMPARE(m_pace->rests(), (QList<std::chrono::milliseconds>{350ms, 350ms}));
    QVERIFY(m_store->data().keywords[1].history.isEmpty());
    // Then the app pass names each app, cut to 20 characters.
    QCOMPARE(progress, (QStringList{QString(), QStringLiteral("1/3"), QStringLiteral("3/3"),
                                    QStringLiteral("Uygulama yenileniyor: Notes - Budget Plann"),
                                    QStringLiteral("Uygulama yenileniyor: Rival"),
                                    QStringLiteral("Uygulama yenileniyor: Other"), QString()}));
}

void TestRefresher::secondRefreshReturnsAtOnce()
{
    QVERIFY(startStore(tracking({keyword(ownApp, QStringLiteral("budget"))}), at(monday, 9)));
    m_server->on(QStringLiteral("/search"), FakeResponse{200, searchAnswer({ownApp}), {}, 0, false, true});

    auto running = m_tracker->tracker.refresher().refreshAll();
    // The flag is set before refreshAll first suspends. The second call relies on this: it sees
    // the flag and returns a finished task without waiting for the first.
    QVERIFY(m_store->refreshing());
    auto second = m_tracker->tracker.refresher().refreshAll();
    QVERIFY(second.isReady());
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->release();
    QCoro::waitFor(std::move(running));

    QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), 1);
    // The first run is not disturbed by the second call and still stores its rank.
    QCOMPARE(m_store->data().keywords.first().currentRank(), 1);
    QVERIFY(!m_store->refreshing());
}

void TestRefresher::storeGoneDuringRefresh()
{
    QVERIFY(startStore(tracking({keyword(ownApp, QStringLiteral("budget"))}), at(monday, 9)));
    m_server->on(QStringLiteral("/search"), FakeResponse{200, searchAnswer({ownApp}), {}, 0, false, true});

    // The task is kept outside the tracker, so it can be awaited after the tracker and the store
    // are gone.
    auto run = m_tracker->tracker.refresher().refreshAll();
    QTRY_COMPARE(m_server->heldCount(), 1);
    // The search in flight is cancelled and the run ends without touching the store.
    m_tracker.reset();
    m_store.reset();
    // Passing means getting here: a run that waited on for the lost answer would never return.
    QCoro::waitFor(std::move(run));
}

// What counts is the calendar day, not the hours passed: 09:00 to 23:59 is almost 15 hours without
// a run, while 23:59 to 00:01 is two minutes with one.
void TestRefresher::dailyTrigger_data()
{
    QTest::addColumn<std::optional<QDateTime>>("lastRefresh");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("runs");
    QTest::newRow("09:00, then 10:00") << std::optional<QDateTime>(at(monday, 9)) << at(monday, 10) << false;
    QTest::newRow("09:00, then 23:59")
        << std::optional<QDateTime>(at(monday, 9)) << at(monday, 23, 59) << false;
    QTest::newRow("23:59, then 00:01")
        << std::optional<QDateTime>(at(monday.addDays(-1), 23, 59)) << at(monday, 0, 1) << true;
    QTest::newRow("a week ago") << std::optional<QDateTime>(at(monday.addDays(-7), 10)) << at(monday, 10)
                                << true;
    QTest::newRow("never") << std::optional<QDateTime>() << at(monday, 10) << true;
}

void TestRefresher::dailyTrigger()
{
    QFETCH(std::optional<QDateTime>, lastRefresh);
    QFETCH(QDateTime, now);
    QFETCH(bool, runs);
    AppData data;
    if (lastRefresh)
        data.lastRefresh = Date::fromDateTime(*lastRefresh);
    QVERIFY(startStore(data, now));

    QCoro::waitFor(m_tracker->tracker.refresher().refreshIfNeeded());
    // A run leaves the time of the clock; a skipped one leaves the old date as it was.
    QCOMPARE(m_store->data().lastRefresh, runs ? Date::fromDateTime(now) : data.lastRefresh);
}

void TestRefresher::launchAndHourlyTriggers()
{
    QVERIFY(startStore(AppData(), at(monday, 9)));
    // The launch refresh of an empty start stamps the day and writes the file.
    m_store->flush();
    QCOMPARE(DataFile::read(m_store->url()).data->lastRefresh, Date::fromDateTime(at(monday, 9)));
    // The file has the stamp, but startStore has since put empty data in the store. It is set
    // again so that the 10:00 tick finds today's date.
    m_store->mutableData().lastRefresh = Date::fromDateTime(at(monday, 9));

    // The timer is found by its object name, so renaming it in the refresher breaks this test.
    auto *timer = m_tracker->tracker.refresher().findChild<QTimer *>(QStringLiteral("refreshTimer"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->intervalAsDuration(), std::chrono::hours(1));
    m_clock->set(at(monday, 10));
    // Emits the timer's signal by hand instead of waiting an hour. With no keywords and no apps
    // the refresh is over when the call returns, so the date can be compared at once.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday, 9)));
    m_clock->set(at(monday.addDays(1), 0, 30));
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday.addDays(1), 0, 30)));
}

// The data file is read in the background at start: the launch refresh looks at its date, never at the
// empty data of the load still running.
void TestRefresher::launchRefreshWaitsForTheData_data()
{
    QTest::addColumn<int>("daysSinceRefresh");
    QTest::addColumn<bool>("refreshes");
    QTest::newRow("refreshed today") << 0 << false;
    QTest::newRow("refreshed yesterday") << 1 << true;
}

// Does its own setup, because startStore waits for a refresh of empty data, the very thing that
// must not happen here. The file has to be complete before the store is made, since the store
// starts to read it then.
void TestRefresher::launchRefreshWaitsForTheData()
{
    QFETCH(int, daysSinceRefresh);
    QFETCH(bool, refreshes);
    AppData data = tracking({keyword(ownApp, QStringLiteral("budget"))});
    const Date refreshed = Date::fromDateTime(at(monday.addDays(-daysSinceRefresh), 8));
    data.lastRefresh = refreshed;
    QDir().mkpath(Paths::localDataDir());
    QFile file(Paths::localDataDir() + u'/' + QString::fromLatin1(Paths::dataFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DataFile::encode(data));
    file.close();
    m_store = std::make_unique<Store>(m_home->preferences(), Store::Load::inBackground);
    m_pace = std::make_unique<ManualPace>(true);
    m_clock = new FakeClock(at(monday, 9));
    m_store->setClock(std::unique_ptr<Clock>(m_clock));
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client(), m_pace.get()});
    m_server->on(QStringLiteral("/search"), found({ownApp}));
    m_tracker->tracker.refresher().start();
    QVERIFY(QSignalSpy(m_store.get(), &Store::loaded).wait());

    if (refreshes) {
        QTRY_COMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday, 9)));
        QCOMPARE(m_store->data().keywords.first().history.size(), 1);
    } else {
        // Gives a wrongly started refresh the chance to show itself before its absence is checked.
        QCoreApplication::processEvents();
        QVERIFY(!m_store->refreshing());
        QCOMPARE(m_store->data().lastRefresh, refreshed);
        QVERIFY(m_server->requests().isEmpty());
    }
    // The loaded apps are still there in both rows, so the refresh did not replace them with the
    // empty data from before the load.
    QCOMPARE(m_store->data().apps.size(), data.apps.size());
}

void TestRefresher::weeklyNote_data()
{
    // Seconds in a day. The Monday limit is 6.5 days: 6.5 × 86400 = 561600, which is enough, while
    // 561599 is not.
    constexpr double day = 86400;
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("notes"); // -1: no weekly list at all
    QTest::addColumn<double>("age");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("announced");
    const QString key = QStringLiteral("sk-test");
    const QDateTime mon = at(monday, 9), wed = at(wednesday, 9);
    QTest::newRow("Monday, last note 7 days old") << mon << 2 << 7 * day << key << false << true << true;
    QTest::newRow("Monday, last note 5 days old") << mon << 2 << 5 * day << key << false << false << false;
    QTest::newRow("Monday, just 6.5 days old") << mon << 1 << 561600.0 << key << false << true << true;
    QTest::newRow("Monday, a second short of it") << mon << 1 << 561599.0 << key << false << false << false;
    QTest::newRow("Monday, no key") << mon << 1 << 7 * day << QString() << false << false << false;
    QTest::newRow("Monday, the request fails") << mon << 1 << 7 * day << key << true << true << false;
    // No list and an empty list differ: without a list the first note is written on a Wednesday
    // too, while an empty one gets nothing on that day.
    QTest::newRow("Wednesday, no list") << wed << -1 << 0.0 << key << false << true << true;
    QTest::newRow("Wednesday, empty list") << wed << 0 << 0.0 << key << false << false << false;
    QTest::newRow("Wednesday, old notes") << wed << 1 << 30 * day << key << false << false << false;
    QTest::newRow("Wednesday, no list, no key") << wed << -1 << 0.0 << QString() << false << false << false;
}

void TestRefresher::weeklyNote()
{
    QFETCH(QDateTime, now);
    QFETCH(int, notes);
    QFETCH(double, age);
    QFETCH(QString, key);
    QFETCH(bool, fails);
    QFETCH(bool, requested);
    QFETCH(bool, announced);
    AppData data;
    if (notes >= 0) {
        data.weekly.emplace();
        // Notes are a week apart, oldest first. With two notes and an age of 7 days, i = 2 gives
        // 14 days and i = 1 gives 7, so the last note has the age of the row.
        for (int i = notes; i > 0; --i)
            data.weekly->append(
                {Date{Date::fromDateTime(now).seconds - age - (i - 1) * 604800.0}, QStringLiteral("note")});
    }
    QVERIFY(startStore(data, now));
    m_tracker->setKey(key);
    m_tracker->ai.askFails = fails;

    QCoro::waitFor(m_tracker->tracker.refresher().refreshAll());

    QCOMPARE(m_tracker->ai.asked.size(), requested ? 1 : 0);
    // No list (-1) counts as zero notes. A failed request is asked but not announced, so it adds
    // none.
    const qsizetype kept = std::max(notes, 0) + (announced ? 1 : 0);
    QCOMPARE(m_store->data().weekly.value_or(QList<WeeklyNote>()).size(), kept);
    const QList<QStringList> reports{{tx("Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.")}};
    QCOMPARE(m_tracker->reports(), announced ? reports : QList<QStringList>());
    QVERIFY(!m_store->refreshing());
}

// The weekly step reads the key from a store that answers through the event loop; the refresh waits
// for it without running the loop itself, so nothing queued before the call is handled meanwhile.
void TestRefresher::keyReadRunsNoNestedLoop()
{
    QVERIFY(startStore(AppData(), at(wednesday, 9)));
    // Declared before the tracker that uses them, so that the tracker is destroyed first.
    FakeSecretStore secrets;
    secrets.items.insert({QStringLiteral("Zarvel"), QString(Keychain::claudeKey)}, "sk-test");
    Keychain keychain(secrets);
    FakeAi ai;
    // A second tracker on the same store, because this test needs its own keychain over a secret
    // store that answers late. It shares the fixture's notifier.
    Tracker tracker(*m_store, Net{m_services->client(), m_pace.get()}, keychain, m_tracker->notifier,
                    [&ai](QString system, QString prompt, QString effort, QPointer<QObject>) {
                        return ai.ask(std::move(system), std::move(prompt), std::move(effort));
                    });
    QTimer queued;
    queued.setSingleShot(true);
    QSignalSpy handled(&queued, &QTimer::timeout);
    // Due at once, but it can fire only when an event loop runs. It thus tells whether refreshAll
    // ran one.
    queued.start(0);

    QCoro::Task<> run = tracker.refresher().refreshAll();
    QVERIFY(!run.isReady());
    // The refresh has come as far as the key and is suspended there. It needs the key because a
    // store without a weekly list is due its first note.
    QCOMPARE(secrets.waiting(), 1);
    QCOMPARE(handled.size(), 0);
    QVERIFY(m_store->refreshing());

    // Now the loop runs: the timer fires and the key arrives.
    QCoro::waitFor(std::move(run));
    QCOMPARE(handled.size(), 1);
    // The key was read: the first note is written.
    QCOMPARE(ai.asked.size(), 1);
    QCOMPARE(m_store->data().weekly.value_or(QList<WeeklyNote>()).size(), 1);
    QVERIFY(!m_store->refreshing());
}

namespace {
// Each value is one change made to the store while the first search is out.
enum class Edit { RemoveChecked, InsertInFront, RemoveAll, RemoveNextApp, TagChecked };
}
// Placed outside the unnamed namespace, since the macro has to stand at global scope, and before
// the first addColumn with this type.
Q_DECLARE_METATYPE(Edit)

void TestRefresher::editsDuringRefresh_data()
{
    // The run has to find its keywords again after each wait. A removed keyword's result is
    // dropped, one added in front is left for a later refresh, and a keyword whose app has gone is
    // passed over without a search. A tag set meanwhile survives beside the new rank.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QList<int>>("ranks"); // 0: no point
    QTest::addColumn<std::optional<QStringList>>("firstTags");
    QTest::addColumn<int>("searches");
    QTest::newRow("the keyword being checked is removed")
        << Edit::RemoveChecked << QStringList{QStringLiteral("beta")} << QList<int>{3}
        << std::optional<QStringList>() << 2;
    QTest::newRow("a keyword is added in front")
        << Edit::InsertInFront
        << QStringList{QStringLiteral("gamma"), QStringLiteral("alpha"), QStringLiteral("beta")}
        << QList<int>{0, 1, 3} << std::optional<QStringList>() << 2;
    QTest::newRow("every keyword is removed")
        << Edit::RemoveAll << QStringList() << QList<int>() << std::optional<QStringList>() << 1;
    QTest::newRow("the next keyword's app is removed")
        << Edit::RemoveNextApp << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}
        << QList<int>{1, 0} << std::optional<QStringList>() << 1;
    QTest::newRow("the keyword being checked is tagged")
        << Edit::TagChecked << QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}
        << QList<int>{1, 3} << std::optional<QStringList>(QStringList{QStringLiteral("focus")}) << 2;
}

void TestRefresher::editsDuringRefresh()
{
    QFETCH(Edit, edit);
    QFETCH(QStringList, terms);
    QFETCH(QList<int>, ranks);
    QFETCH(std::optional<QStringList>, firstTags);
    QFETCH(int, searches);
    QVERIFY(startStore(
        tracking({keyword(ownApp, QStringLiteral("alpha")), keyword(otherApp, QStringLiteral("beta"))}),
        at(monday, 9)));
    // Answers are given in the order of the requests: alpha's app is first in the first one,
    // beta's app third in the second.
    m_server->onSequence(QStringLiteral("/search"), {found({ownApp}), found({9000, 9001, otherApp})});

    auto run = m_tracker->tracker.refresher().refreshAll();
    // The first search is under way.
    QList<TrackedKeyword> &keywords = m_store->mutableData().keywords;
    switch (edit) {
    case Edit::RemoveChecked:
        keywords.removeFirst();
        break;
    case Edit::InsertInFront:
        keywords.prepend(keyword(ownApp, QStringLiteral("gamma")));
        break;
    case Edit::RemoveAll:
        keywords.clear();
        break;
    case Edit::RemoveNextApp:
        // The last app is otherApp, which beta belongs to.
        m_store->mutableData().apps.removeLast();
        break;
    case Edit::TagChecked:
        keywords.first().tags = QStringList{QStringLiteral("focus")};
        break;
    }
    QCoro::waitFor(std::move(run));

    QCOMPARE(termsOf(m_store->data().keywords), terms);
    QList<int> measured;
    // 0 stands for no point and -1 for a point without a rank. No row expects -1, so an answer
    // credited to the wrong keyword shows up: alpha's app is not in the second answer at all.
    for (const TrackedKeyword &k : m_store->data().keywords)
        measured.append(k.history.isEmpty() ? 0 : int(k.currentRank().value_or(-1)));
    QCOMPARE(measured, ranks);
    // With every keyword removed there is no first one to look at.
    if (!terms.isEmpty())
        QCOMPARE(m_store->data().keywords.first().tags, firstTags);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), searches);
    QCOMPARE(m_store->data().lastRefresh, Date::fromDateTime(at(monday, 9)));
    QVERIFY(!m_store->refreshing());
}

// Starts the tests with a core application, which gives the waits their event loop without needing
// a display. The moc include after it is required because the test class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestRefresher)
#include "tst_refresher.moc"
