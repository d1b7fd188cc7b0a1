/*
 * Runs keyword additions and the onboarding of new apps against a fake HTTP server and a fake
 * clock, then checks the data in memory, the data file and the requests sent. A test calls
 * startStore() with its starting data, registers server answers and starts an Onboarding call,
 * which works through its terms as a coroutine while the event loop runs. Some tests change or
 * destroy the store while a search is in flight, which depends on answers that are delayed or held
 * back. The tracker refers to the store and to the HTTP client, so it is always torn down first.
 */
#include "core/data_file.h"
#include "core/preferences.h"
#include "core/store.h"
#include "core/store_api.h"
#include "support/coro.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "support/test_env.h"
#include "support/three_apps.h"
#include "support/tracker_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

using Ids = QList<qint64>;

// Data columns pass through QVariant, which needs their types to be known to Qt's meta-type
// system.
Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(QList<VersionMark>)
Q_DECLARE_METATYPE(QList<TrackedKeyword>)
Q_DECLARE_METATYPE(StoreApp)

class TestOnboarding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addKeywords_data();
    void addKeywords();
    void eachTermIsKeptAsItsCheckReturns();
    void noSelectedAppAddsNothing();
    void selectionChangesDuringTheChecks_data();
    void selectionChangesDuringTheChecks();
    void storeGoneWhileAdding();
    void aFailureLeavesNoTermPending();
    void addAppAlreadyTracked();
    void addApp_data();
    void addApp();
    void starterIdeas_data();
    void starterIdeas();

private:
    // A store on the fake clock and its tracker, holding `data` with the first app selected.
    bool startStore(const AppData &data);
    // Flushes first, so that the file holds what has been saved so far. A missing or unreadable
    // file gives an empty AppData, which compares like a file without apps and keywords.
    AppData onDisk() const
    {
        m_store->flush();
        return DataFile::read(m_store->url()).data.value_or(AppData());
    }

    // Rests end at once; a test may fail a walk at its next step. It outlives what rests at it.
    ManualPace m_pace{true};
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    // Points into m_services and owns nothing; it is valid from init() until cleanup().
    FakeHttpServer *m_server = nullptr;
    // Declared before the tracker, which refers to it: members are destroyed in reverse order, so
    // the tracker goes first even without cleanup().
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
};

namespace {

// addKeywords() with a value, for Outcome.
QCoro::Task<bool> added(Onboarding *onboarding, QString text)
{
    // The text is a by-value parameter and lives in the coroutine's frame across the wait. The
    // onboarding is only pointed to and must outlive the task.
    co_await onboarding->addKeywords(std::move(text));
    co_return true;
}

const QString hintsPath = QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints");

// Builds a search answer. The order of the ids is the ranking: with {9000, ownApp, rivalApp} the
// own app ranks 2 and the rival 3. A delay keeps the search in flight long enough for a test to
// act in the meantime.
FakeResponse found(const Ids &ids, int delayMs = 0)
{
    QJsonArray rows;
    for (qint64 id : ids)
        rows.append(QJsonObject{{QStringLiteral("trackId"), id},
                                {QStringLiteral("trackName"), QStringLiteral("App %1").arg(id)}});
    const QJsonObject answer{{QStringLiteral("resultCount"), rows.size()}, {QStringLiteral("results"), rows}};
    return FakeResponse{200, QJsonDocument(answer).toJson(QJsonDocument::Compact), {}, delayMs, false};
}

// The terms go into the XML unescaped, so they must not contain characters such as "&" or "<".
FakeResponse hints(const QStringList &terms)
{
    QByteArray body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>hints</key><array>";
    for (const QString &term : terms)
        body += "<dict><key>term</key><string>" + term.toUtf8() + "</string></dict>";
    body += "</array></dict></plist>";
    return FakeResponse{200, body, {}, 0, false};
}

// The artwork address contains the id, so a comparison notices a value copied from another record.
StoreApp record(qint64 id, const QString &name, std::optional<QString> description = std::nullopt)
{
    StoreApp r;
    r.trackId = id;
    r.trackName = name;
    r.artworkUrl100 = QStringLiteral("https://example.com/%1.png").arg(id);
    r.sellerName = QStringLiteral("Seller");
    r.description = std::move(description);
    return r;
}

} // namespace

// The store is not created here, because each test passes its own data to startStore().
void TestOnboarding::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

// The tracker uses the store and the client of the services, so it goes before both. Resetting an
// empty pointer does nothing, which lets a test destroy the tracker and the store itself.
void TestOnboarding::cleanup()
{
    m_tracker.reset();
    m_store.reset();
    m_services.reset();
    m_home.reset();
}

// Returns true so that callers can wrap it in QVERIFY. An old tracker is dropped first, because
// assigning m_store destroys the store that it refers to.
bool TestOnboarding::startStore(const AppData &data)
{
    m_tracker.reset();
    m_store = std::make_unique<Store>(m_home->preferences());
    m_store->setClock(std::make_unique<FakeClock>(monday9()));
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client(), &m_pace});
    // The data is put in memory only. What a test later finds in the data file was saved by the
    // code it ran.
    m_store->mutableData() = data;
    // Without apps there is nothing to select. The explicit optional gives both branches a common
    // type.
    m_store->setSelectedAppId(data.apps.isEmpty() ? std::nullopt
                                                  : std::optional<qint64>(data.apps.first().id));
    // Forgets anything requested during the setup, so a test counts its own requests only.
    m_server->clearRequests();
    return true;
}

// The "added" column lists all keywords after the call, the stored ones first, each as
// "term|country". The number of searches expected is therefore its size minus that of "stored".
void TestOnboarding::addKeywords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QStringList>>("countries");
    QTest::addColumn<QList<TrackedKeyword>>("stored");
    QTest::addColumn<Places>("added");
    // No countries given: the rows that use this expect the new keywords in "us".
    const std::optional<QStringList> here;
    const QList<TrackedKeyword> none;
    // Commas and line feeds separate terms, and blank pieces are dropped. Terms become lower case,
    // but the two spaces inside "study  app" stay.
    QTest::newRow("split at commas and line feeds, trimmed of spaces and tabs")
        << QStringLiteral("Focus Timer, pomodoro\nstudy  app ,,\t, \n") << here << none
        << Places{QStringLiteral("focus timer|us"), QStringLiteral("pomodoro|us"),
                  QStringLiteral("study  app|us")};
    // Terms are compared with the keywords stored before the call, not with each other, so both
    // spellings are checked and added as "sleep".
    QTest::newRow("a term given twice is added twice")
        << QStringLiteral("sleep,Sleep") << here << none
        << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|us")};
    QTest::newRow("one term, two countries")
        << QStringLiteral("sleep") << std::optional<QStringList>({QStringLiteral("us"), QStringLiteral("de")})
        << none << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|de")};
    // Countries form the outer order and terms the inner one. "sleep|us" is stored already, so
    // three of the four combinations are new and three searches are sent.
    QTest::newRow("tracked in us, added for de only")
        << QStringLiteral("sleep, focus")
        << std::optional<QStringList>({QStringLiteral("us"), QStringLiteral("de")})
        << QList<TrackedKeyword>{trackedKeyword(ownApp, QStringLiteral("sleep"))}
        << Places{QStringLiteral("sleep|us"), QStringLiteral("focus|us"), QStringLiteral("sleep|de"),
                  QStringLiteral("focus|de")};
    // The first "sleep|us" belongs to the rival app and the second is new. A keyword counts as
    // tracked only when app, term and country all match.
    QTest::newRow("another app's keyword does not count")
        << QStringLiteral("sleep") << here
        << QList<TrackedKeyword>{trackedKeyword(rivalApp, QStringLiteral("sleep"))}
        << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|us")};
    QTest::newRow("another country's keyword does not count")
        << QStringLiteral("sleep") << here
        << QList<TrackedKeyword>{trackedKeyword(ownApp, QStringLiteral("sleep"), QStringLiteral("gb"))}
        << Places{QStringLiteral("sleep|gb"), QStringLiteral("sleep|us")};
    QTest::newRow("no usable term") << QStringLiteral(" ,\t,\n\n,") << here << none << Places();
}

void TestOnboarding::addKeywords()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QStringList>, countries);
    QFETCH(QList<TrackedKeyword>, stored);
    QFETCH(Places, added);
    QVERIFY(startStore(tracking(stored)));
    // The own app is second and the rival third, which gives the rank 2 and the rival rank 3
    // expected below.
    m_server->on(QStringLiteral("/search"), found({9000, ownApp, rivalApp}));
    QSignalSpy changes(m_store.get(), &Store::changed);

    QCoro::waitFor(m_tracker->tracker.onboarding().addKeywords(text, countries));

    const QList<TrackedKeyword> keywords = m_store->data().keywords;
    QCOMPARE(placesOf(keywords), added);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), added.size() - stored.size());
    // New keywords are appended, so those after the stored ones come from this call.
    for (const TrackedKeyword &k : keywords.mid(stored.size())) {
        QCOMPARE(k.appId, ownApp);
        // The rank is filed under the start of the day, not under the time of the check at nine.
        QCOMPARE(k.history, (QList<RankPoint>{{Date::fromDateTime(monday9()).startOfDay(), 2}}));
        QCOMPARE(k.rivalRanks, (std::optional<QMap<qint64, qint64>>({{rivalApp, 3}})));
        QVERIFY(k.popularity && k.difficulty && !k.tags);
    }
    // Ids must differ even for two keywords with the same term, app and country, as in the row
    // with "sleep" given twice.
    QSet<QUuid> ids;
    for (const TrackedKeyword &k : keywords)
        ids.insert(k.id);
    QCOMPARE(ids.size(), keywords.size());
    QVERIFY(m_store->pendingTerms().isEmpty());
    // The final save runs also when nothing was added.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(onDisk().keywords, keywords);
}

void TestOnboarding::eachTermIsKeptAsItsCheckReturns()
{
    QVERIFY(startStore(tracking()));
    // The second search fails: its keyword is still added, with an empty history.
    m_server->onSequence(QStringLiteral("/search"),
                         {found({ownApp}, 50), FakeResponse{200, {}, {}, 50, true}});
    // What the data file holds after each save that changed it, and the terms still pending then.
    QList<QPair<Places, QStringList>> seen{{Places(), QStringList()}};
    // Reports that leave the saved keywords as they were, such as a change in the pending terms
    // alone, are skipped. The list starts with the empty state, so last() always has an element.
    connect(m_store.get(), &Store::changed, this, [&] {
        const Places saved = placesOf(onDisk().keywords);
        if (seen.last().first != saved)
            seen.append({saved, m_store->pendingTerms()});
    });

    // The coroutine runs at once up to its first wait, so both terms are already pending when the
    // call returns. The task is kept so that its end can be awaited later.
    auto adding = m_tracker->tracker.onboarding().addKeywords(QStringLiteral("alpha, beta"));
    QCOMPARE(m_store->pendingTerms(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    QCoro::waitFor(std::move(adding));

    // "alpha" is on disk while "beta" is still pending, so each result is saved by itself and not
    // held back until all checks are done.
    QCOMPARE(seen, (QList<QPair<Places, QStringList>>{
                       {{}, {}},
                       {{QStringLiteral("alpha|us")}, {QStringLiteral("beta")}},
                       {{QStringLiteral("alpha|us"), QStringLiteral("beta|us")}, {}}}));
    // The first answer lists only the own app, hence rank 1. The failed second search leaves its
    // keyword without a history and without a difficulty.
    QCOMPARE(m_store->data().keywords.first().currentRank(), 1);
    QVERIFY(m_store->data().keywords.last().history.isEmpty());
    QVERIFY(!m_store->data().keywords.last().difficulty);
}

void TestOnboarding::noSelectedAppAddsNothing()
{
    QVERIFY(startStore(tracking()));
    m_store->setSelectedAppId(std::nullopt);
    // Created after the selection is cleared, because a change of selection is itself reported
    // through changed().
    QSignalSpy changes(m_store.get(), &Store::changed);

    QCoro::waitFor(m_tracker->tracker.onboarding().addKeywords(QStringLiteral("sleep")));

    QVERIFY(m_store->data().keywords.isEmpty());
    QVERIFY(m_server->requests().isEmpty());
    // Without an app the call ends before the final save, which does run when an app is selected
    // but no term is usable.
    QVERIFY(changes.isEmpty());
}

namespace {
enum class During { SelectAnotherApp, RemoveTheApp, RemoveAnotherApp };
}
// The macro specialises a Qt template and has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(During)

void TestOnboarding::selectionChangesDuringTheChecks_data()
{
    QTest::addColumn<During>("during");
    QTest::addColumn<Places>("added");
    QTest::addColumn<int>("searches");
    // The app is fixed when the call starts, so a later selection does not redirect the remaining
    // terms.
    QTest::newRow("another app is selected")
        << During::SelectAnotherApp << Places{QStringLiteral("alpha|us"), QStringLiteral("beta|us")} << 2;
    // The search for "alpha" is already sent, so it counts, but its result is dropped and "beta"
    // is never searched for.
    QTest::newRow("the app is removed") << During::RemoveTheApp << Places() << 1;
    QTest::newRow("another app is removed")
        << During::RemoveAnotherApp << Places{QStringLiteral("alpha|us"), QStringLiteral("beta|us")} << 2;
}

void TestOnboarding::selectionChangesDuringTheChecks()
{
    QFETCH(During, during);
    QFETCH(Places, added);
    QFETCH(int, searches);
    QVERIFY(startStore(tracking()));
    // A Mac app is chosen because its searches carry the entity "macSoftware". Since the newly
    // selected app is a different one, the requests show which app the terms were checked for.
    m_store->setSelectedAppId(macApp);
    // The 50 ms delay keeps the first search unanswered while the switch below runs.
    m_server->on(QStringLiteral("/search"), found({macApp}, 50));

    auto adding = m_tracker->tracker.onboarding().addKeywords(QStringLiteral("alpha, beta"));
    // The first search is under way.
    switch (during) {
    case During::SelectAnotherApp:
        m_store->setSelectedAppId(ownApp);
        break;
    case During::RemoveTheApp:
        m_store->removeApp(macApp);
        break;
    case During::RemoveAnotherApp:
        m_store->removeApp(rivalApp);
        break;
    }
    QCoro::waitFor(std::move(adding));

    QCOMPARE(placesOf(m_store->data().keywords, macApp), added);
    // Counted over all apps this time: no other app, including the newly selected one, may have
    // received a keyword.
    QCOMPARE(placesOf(m_store->data().keywords), added);
    QCOMPARE(onDisk().keywords, m_store->data().keywords);
    QVERIFY(m_store->pendingTerms().isEmpty());
    const QList<ReceivedRequest> sent = m_server->requestsTo(QStringLiteral("/search"));
    QCOMPARE(sent.size(), searches);
    // The platform of the app the terms were given for.
    for (const ReceivedRequest &request : sent)
        QCOMPARE(request.query.queryItemValue(QStringLiteral("entity")), QStringLiteral("macSoftware"));
}

// Destroys the tracker and the store while an addition and an onboarding each wait for a search.
// Neither may resume into objects that are gone, and the awaited task must still come to an end.
void TestOnboarding::storeGoneWhileAdding()
{
    QVERIFY(startStore(tracking()));
    // A held answer is not sent until release(), so both searches stay open for as long as the
    // test needs.
    FakeResponse slow = found({ownApp});
    slow.held = true;
    m_server->on(QStringLiteral("/search"), slow);
    m_server->on(hintsPath, hints({QStringLiteral("focus music")}));

    auto adding = m_tracker->tracker.onboarding().addKeywords(QStringLiteral("alpha, beta"));
    // The onboarding of a new app checks its first starter keyword meanwhile.
    m_tracker->tracker.onboarding().addApp(record(500, QStringLiteral("Focus Timer")), Platform::iphone,
                                           true);
    // Waits until both searches have reached the server, one for "alpha" and one for the new app's
    // first starter keyword. Destroying the tracker earlier might catch them before they were
    // sent.
    QTRY_COMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), 2);
    // The requests in flight are cancelled and both end without touching the store.
    m_tracker.reset();
    m_store.reset();
    // Returns only if the coroutine finishes without its store; a task left suspended would block
    // the test here.
    QCoro::waitFor(std::move(adding));
    // Lets the held answers go after the teardown, so that a late reply still reacting to the old
    // objects would show up here.
    m_server->release();
    settle();
}

// A fault in the middle of an addition ends it and reaches its caller: no term is left pending, so
// nothing shows a check that no longer runs.
void TestOnboarding::aFailureLeavesNoTermPending()
{
    QVERIFY(startStore(tracking()));
    m_server->on(QStringLiteral("/search"), found({ownApp}));
    // The next step throws a std::runtime_error with this text, in the middle of the check of the
    // first term.
    m_pace.failNextStep(QStringLiteral("broken"));
    const Outcome<bool> outcome =
        outcomeOf(added(&m_tracker->tracker.onboarding(), QStringLiteral("alpha, beta")));
    const std::optional<std::runtime_error> failure = outcome.errorAs<std::runtime_error>();
    QVERIFY(failure);
    QCOMPARE(failure->what(), std::string("broken"));
    QVERIFY(m_store->pendingTerms().isEmpty());
    // The term whose check was cut short is not stored, although its search had an answer ready. A
    // failed search is different: its keyword is kept with an empty history.
    QVERIFY(m_store->data().keywords.isEmpty());
}

void TestOnboarding::addAppAlreadyTracked()
{
    QVERIFY(startStore(tracking()));
    QSignalSpy changes(m_store.get(), &Store::changed);
    QSignalSpy onboarding(&m_tracker->tracker.onboarding(), &Onboarding::started);

    // The name and the platform differ from the tracked record on purpose, so the comparison of
    // the apps below would notice an overwrite.
    m_tracker->tracker.onboarding().addApp(record(macApp, QStringLiteral("Another name")), Platform::iphone,
                                           true);

    QCOMPARE(m_store->selectedAppId(), std::optional<qint64>(macApp));
    QCOMPARE(m_store->data().apps, tracking().apps);
    // Only the selection changed: nothing was saved.
    QCOMPARE(changes.size(), 1);
    // startStore() sets its data in memory only, so apps in the file would mean that addApp() had
    // saved them.
    QVERIFY(!QFileInfo::exists(m_store->url()) || onDisk().apps.isEmpty());
    // Onboarding was asked for, but an app that is already tracked is only selected.
    QVERIFY(onboarding.isEmpty());
}

void TestOnboarding::addApp_data()
{
    QTest::addColumn<StoreApp>("added");
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<QList<TrackedKeyword>>("stored");
    QTest::addColumn<Places>("starters");
    // The onboarding step announced last: while the starters are checked, and at the end.
    QTest::addColumn<std::optional<QString>>("stepWhileAdding");
    QTest::addColumn<std::optional<QString>>("step");
    // An id of its own, so that the app counts as new in the tracking() data.
    constexpr qint64 newApp = 500;
    const std::optional<QString> keywordsSection(QStringLiteral("started"));
    const std::optional<QString> todaySection(QStringLiteral("finished"));
    const std::optional<QString> untouched;

    // The words of the name come first, then their pair, then the hints. "focus timer" is also
    // among the hints that the test serves, but it is there already and is not added again.
    QTest::newRow("onboarding from the name's words")
        << record(newApp, QStringLiteral("Focus Timer")) << true << QList<TrackedKeyword>()
        << Places{QStringLiteral("focus|us"), QStringLiteral("timer|us"), QStringLiteral("focus timer|us"),
                  QStringLiteral("focus music|us")}
        << keywordsSection << todaySection;

    // No word of the name survives: the ideas are the description's candidates, at most ten.
    const QString description = QStringLiteral(
        "budget budget planner planner expense expense tracker tracker savings savings goals goals money "
        "money bills bills wallet wallet invoice invoice receipts receipts");
    // The expected terms come from candidateTerms() itself, so this row checks the limit of ten
    // and the order, not how candidates are found.
    Places candidates;
    for (const QString &term :
         StoreAPI::candidateTerms(QStringLiteral("My App Pro"), description, 20).mid(0, 10))
        candidates.append(term + QStringLiteral("|us"));
    QTest::newRow("onboarding from the description")
        << record(newApp, QStringLiteral("My App Pro"), description) << true << QList<TrackedKeyword>()
        << candidates << keywordsSection << todaySection;
    // A keyword stored under this app's id means that onboarding is skipped: no starters and no
    // step announced, even though it was asked for.
    QTest::newRow("an app that already has keywords")
        << record(newApp, QStringLiteral("Focus Timer")) << true
        << QList<TrackedKeyword>{trackedKeyword(newApp, QStringLiteral("kept"))} << Places() << untouched
        << untouched;
    QTest::newRow("without onboarding") << record(newApp, QStringLiteral("Focus Timer")) << false
                                        << QList<TrackedKeyword>() << Places() << untouched << untouched;
}

void TestOnboarding::addApp()
{
    QFETCH(StoreApp, added);
    QFETCH(bool, onboard);
    QFETCH(QList<TrackedKeyword>, stored);
    QFETCH(Places, starters);
    QFETCH(std::optional<QString>, stepWhileAdding);
    QFETCH(std::optional<QString>, step);
    QVERIFY(startStore(tracking(stored)));
    m_server->on(QStringLiteral("/search"), found({added.trackId}));
    m_server->on(hintsPath, hints({QStringLiteral("focus music"), QStringLiteral("focus timer")}));
    // The onboarding step last announced: as the change reports find it while the starters are
    // checked, and in the end.
    std::optional<QString> announced, stepSeen;
    QStringList steps;
    Onboarding &onboarding = m_tracker->tracker.onboarding();
    connect(&onboarding, &Onboarding::started, this, [&] {
        announced = QStringLiteral("started");
        steps.append(*announced);
    });
    connect(&onboarding, &Onboarding::finished, this, [&] {
        announced = QStringLiteral("finished");
        steps.append(*announced);
    });
    // Keeps the step announced at the first report that finds pending terms. It shows that
    // started() comes before the first starter keyword is checked, not just before the end.
    connect(m_store.get(), &Store::changed, this, [&] {
        if (!m_store->pendingTerms().isEmpty() && !stepSeen)
            stepSeen = announced;
    });
    QSignalSpy changes(m_store.get(), &Store::changed);

    // Returns before the starters are checked. The app must be added, selected and saved by then,
    // which is why the checks directly below do not wait.
    m_tracker->tracker.onboarding().addApp(added, Platform::mac, onboard);

    const TrackedApp expected{added.trackId, added.trackName, added.artworkUrl100, Platform::mac,
                              added.sellerName};
    QCOMPARE(m_store->data().apps.last(), expected);
    QCOMPARE(m_store->selectedAppId(), std::optional<qint64>(added.trackId));
    QCOMPARE(onDisk().apps, m_store->data().apps);
    // The first listing snapshot is saved when it is in.
    QTRY_VERIFY(changes.size() >= 3);
    // finished() comes last, so the keywords can be compared once it is seen. Rows without
    // onboarding expect that no step was announced.
    if (step)
        QTRY_COMPARE(announced, step);
    else
        QVERIFY(!announced);

    // Starters are appended after the keywords that the app already had.
    QCOMPARE(placesOf(m_store->data().keywords, added.trackId), placesOf(stored) + starters);
    QCOMPARE(onDisk().keywords, m_store->data().keywords);
    QCOMPARE(stepSeen, stepWhileAdding);
    // Each step once, in order.
    QCOMPARE(steps, step ? (QStringList{*stepWhileAdding, *step}) : QStringList());
    // The platform passed to addApp() decides which store is searched, here the one for Mac
    // software.
    for (const ReceivedRequest &request : m_server->requestsTo(QStringLiteral("/search")))
        QCOMPARE(request.query.queryItemValue(QStringLiteral("entity")), QStringLiteral("macSoftware"));
}

void TestOnboarding::starterIdeas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("description");
    QTest::addColumn<QStringList>("hinted");
    QTest::addColumn<QStringList>("ideas");
    QTest::addColumn<QString>("seed");

    const std::optional<QString> description(
        QStringLiteral("Timer timer for focus. Focus sessions, focus sessions."));
    // Candidates may repeat, while the ideas expected in the first row hold each one once.
    QStringList candidates = StoreAPI::candidateTerms(QStringLiteral("My App Pro"), description, 20);
    candidates.removeDuplicates();
    // With no usable word there is nothing to ask hints for, so the empty seed means no request,
    // and "unused" must not appear among the ideas.
    QTest::newRow("no word survives: the candidates alone")
        << QStringLiteral("My App Pro") << description << QStringList{QStringLiteral("unused")} << candidates
        << QString();
    // Repeated words are dropped, but the pairs follow the name as written: focus timer, timer
    // focus, focus timer. The hint "focus timer" is known already, "Focus Music" keeps its
    // capitals, and the repeated "deep focus" is taken once.
    QTest::newRow("repeated words, their pairs, then new hints")
        << QStringLiteral("Focus Timer Focus Timer") << std::optional<QString>()
        << QStringList{QStringLiteral("focus timer"), QStringLiteral("Focus Music"),
                       QStringLiteral("deep focus"), QStringLiteral("deep focus")}
        << QStringList{QStringLiteral("focus"),       QStringLiteral("timer"),
                       QStringLiteral("focus timer"), QStringLiteral("timer focus"),
                       QStringLiteral("focus timer"), QStringLiteral("Focus Music"),
                       QStringLiteral("deep focus")}
        << QStringLiteral("focus");
    // The digit and the hyphen separate words, while "ü" counts as a letter. "go" is left out
    // before the pairs are formed, so "work" and "für" become neighbours.
    QTest::newRow("cut at every character that is not a letter")
        << QStringLiteral("Deep-Work2Go für Kinder") << std::optional<QString>() << QStringList()
        << QStringList{QStringLiteral("deep"),      QStringLiteral("work"),      QStringLiteral("für"),
                       QStringLiteral("kinder"),    QStringLiteral("deep work"), QStringLiteral("work für"),
                       QStringLiteral("für kinder")}
        << QStringLiteral("deep");
    // "for" and "you" are left out and "&" only separates, which leaves the one pair "zen yoga".
    // The hint "yoga" is no news, so the description's candidates follow directly.
    QTest::newRow("candidates after the hints")
        << QStringLiteral("Zen & Yoga for You")
        << std::optional<QString>(QStringLiteral("Calm calm breathing breathing"))
        << QStringList{QStringLiteral("yoga")}
        << QStringList{QStringLiteral("zen"), QStringLiteral("yoga"), QStringLiteral("zen yoga"),
                       QStringLiteral("calm"), QStringLiteral("breathing")}
        << QStringLiteral("zen");
}

void TestOnboarding::starterIdeas()
{
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, description);
    QFETCH(QStringList, hinted);
    QFETCH(QStringList, ideas);
    QFETCH(QString, seed);
    QVERIFY(startStore(tracking()));
    // Another country than the "us" of the other tests, so the store front header checked at the
    // end has to follow the setting.
    m_store->setCountry(QStringLiteral("de"));
    if (!hinted.isEmpty())
        m_server->on(hintsPath, hints(hinted));

    QCOMPARE(QCoro::waitFor(m_tracker->tracker.onboarding().starterIdeas(trackedApp(600, name), description)),
             ideas);

    const QList<ReceivedRequest> asked = m_server->requestsTo(hintsPath);
    // Hints are asked for once and for the first word only, whether or not any come back. The row
    // with "deep" expects the request although it has no hints.
    QCOMPARE(asked.size(), seed.isEmpty() ? 0 : 1);
    if (!seed.isEmpty()) {
        QCOMPARE(asked.first().query.queryItemValue(QStringLiteral("term")), seed);
        QCOMPARE(asked.first().headers.value("x-apple-store-front"), QByteArray("143443,29"));
    }
}

QTEST_GUILESS_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
