#include "core/error.h"
#include "core/http.h"
#include "core/run.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace std::chrono_literals;

namespace {

// Sends a GET for `context` and keeps how it ended in `failure`.
QCoro::Task<> tryGet(Http::Client *http, QUrl url, QObject *context,
                     std::optional<Http::TransportError::Kind> *failure)
{
    try {
        co_await http->get(url, context);
    } catch (const Http::TransportError &error) {
        *failure = error.kind();
    }
}

// What a walk did, kept apart from its owner so that the test can read it after the owner went.
struct Trail
{
    QStringList answers;
    QStringList failures;
    bool finished = false;
    bool returned = false;
};

// An owner of runs: asks for /step/1, /step/2 and /step/3 with a pause after each answer.
class Walker : public QObject
{
public:
    Walker(Http::Client &http, Pace *pace) : m_http(http), m_runner(pace) {}

    std::shared_ptr<Trail> walk(const QString &key = {})
    {
        auto trail = std::make_shared<Trail>();
        m_runner.launch(key, &Walker::steps, this, trail);
        return trail;
    }
    // Another walk alongside the one under way.
    std::shared_ptr<Trail> walkAlongside()
    {
        auto trail = std::make_shared<Trail>();
        m_runner.join(&Walker::steps, this, trail);
        return trail;
    }
    // A run for the key that rests until it ends; its Run, for what the test asks of it.
    Run rest(const QString &key = {})
    {
        auto kept = std::make_shared<std::optional<Run>>();
        m_runner.launch(key, &Walker::resting, this, kept);
        return **kept;
    }
    // A run for the key whose walk returns at once.
    void touch(const QString &key) { m_runner.launch(key, &Walker::nothing, this); }
    Runner &runner() { return m_runner; }
    int writes = 0;
    // Called after each answer, as a slot of a signal the walk emits would be.
    std::function<void()> answered;
    // The step whose answer makes the walk fail.
    int failAt = 0;

private:
    QCoro::Task<> resting(Run run, std::shared_ptr<std::optional<Run>> kept)
    {
        kept->emplace(run);
        for (;;)
            co_await run.pause(350ms);
    }
    QCoro::Task<> nothing(Run) { co_return; }
    QCoro::Task<> steps(Run run, std::shared_ptr<Trail> trail)
    {
        struct Returned
        {
            std::shared_ptr<Trail> trail;
            ~Returned() { trail->returned = true; }
        } returned{trail};
        for (int i = 1; i <= 3; ++i) {
            const QUrl url = m_http.url(Http::Service::Store, QStringLiteral("/step/") + QString::number(i));
            try {
                const Http::Response response = co_await run(m_http.get(url, run.context()));
                trail->answers.append(QString::fromUtf8(response.body));
                ++writes;
            } catch (const Http::TransportError &) {
                trail->failures.append(url.path());
            }
            if (i == failAt)
                throw Error(QStringLiteral("broken"));
            if (answered)
                answered();
            co_await run.pause(350ms);
        }
        trail->finished = true;
    }

    Http::Client &m_http;
    Runner m_runner;
};

} // namespace

class TestRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void walksAtItsPace();
    void aFailedRequestIsTheRunsToHandle();
    void endsAtOnce_data();
    void endsAtOnce();
    void aStopFromItsOwnSignalSendsNothingMore();
    void anEndedRunSendsNothing();
    void parallelPausesEndWithTheRun();
    void aFailureEndsTheRunAndIsTold();
    void stopBeforeNextLetsTheStepInFlightAnswer();
    void theNewestRunKeepsItsKey();

private:
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<ManualPace> m_pace;
};

void TestRun::init()
{
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
    m_server->on(QStringLiteral("/step/*"), 200, "ok");
    m_pace = std::make_unique<ManualPace>();
}

void TestRun::cleanup()
{
    m_services.reset();
    m_pace.reset();
}

// A run rests between its steps and ends by itself when its walk returns.
void TestRun::walksAtItsPace()
{
    Walker walker(m_services->client(), m_pace.get());
    QSignalSpy finished(&walker.runner(), &Runner::finished);
    const auto trail = walker.walk(QStringLiteral("us"));
    for (int step = 1; step <= 3; ++step) {
        QTRY_COMPARE(m_pace->waiting(), 1);
        // Resting: no request goes out until the pause ends.
        QCOMPARE(m_server->requests().size(), step);
        QVERIFY(walker.runner().active());
        m_pace->release();
    }
    QTRY_VERIFY(trail->returned);
    QVERIFY(trail->finished);
    QCOMPARE(trail->answers, QStringList({QStringLiteral("ok"), QStringLiteral("ok"), QStringLiteral("ok")}));
    QCOMPARE(m_pace->rests(), QList<std::chrono::milliseconds>({350ms, 350ms, 350ms}));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!walker.runner().active());
    // A run that is done keeps its key: the owner knows what it last loaded.
    QCOMPARE(walker.runner().key(), QStringLiteral("us"));
}

void TestRun::aFailedRequestIsTheRunsToHandle()
{
    m_server->onSequence(QStringLiteral("/step/1"), {{200, {}, {}, 0, true}});
    ManualPace instant(true);
    Walker walker(m_services->client(), &instant);
    QSignalSpy failed(&walker.runner(), &Runner::failed);
    const auto trail = walker.walk();
    QTRY_VERIFY(trail->returned);
    QVERIFY(trail->finished);
    QCOMPARE(trail->failures, QStringList({QStringLiteral("/step/1")}));
    QCOMPARE(trail->answers.size(), 2);
    QCOMPARE(failed.count(), 0);
}

void TestRun::endsAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("inFlight");
    for (const char *how : {"stop", "newer run", "owner gone"}) {
        QTest::addRow("%s, request in flight", how) << QString::fromLatin1(how) << true;
        QTest::addRow("%s, pausing", how) << QString::fromLatin1(how) << false;
    }
}

// Whatever ends a run ends it at once: no further request, no further write, nothing told, and
// its walk returns instead of waiting forever.
void TestRun::endsAtOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, inFlight);
    m_server->setHolding(inFlight);
    auto walker = std::make_unique<Walker>(m_services->client(), m_pace.get());
    QSignalSpy finished(&walker->runner(), &Runner::finished);
    QSignalSpy failed(&walker->runner(), &Runner::failed);
    const auto trail = walker->walk(QStringLiteral("a"));
    if (inFlight)
        QTRY_COMPARE(m_server->heldCount(), 1);
    else
        QTRY_COMPARE(m_pace->waiting(), 1);
    const int writes = walker->writes;

    if (how == u"stop")
        walker->runner().stop();
    else if (how == u"newer run")
        walker->rest(QStringLiteral("b"));
    else
        walker.reset();
    QTRY_VERIFY(trail->returned);
    QVERIFY(!trail->finished);
    QVERIFY(trail->failures.isEmpty());

    // Late answers and ended pauses change nothing.
    m_server->release();
    m_pace->release();
    settle();
    QCOMPARE(m_server->requests().size(), 1);
    if (walker) {
        QCOMPARE(walker->writes, writes);
        QVERIFY(!walker->runner().active() || how == u"newer run");
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 0);
    }
}

// A stop from a slot of the run's own signal: the walk goes on to its next request, which is
// never sent.
void TestRun::aStopFromItsOwnSignalSendsNothingMore()
{
    Walker walker(m_services->client(), m_pace.get());
    walker.answered = [&walker] { walker.runner().stop(); };
    const auto trail = walker.walk();
    QTRY_VERIFY(trail->returned);
    settle();
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(trail->answers.size(), 1);
    QVERIFY(trail->failures.isEmpty());
}

void TestRun::anEndedRunSendsNothing()
{
    Walker walker(m_services->client(), m_pace.get());
    const Run run = walker.rest();
    walker.runner().stop();
    Http::Client &http = m_services->client();
    std::optional<Http::TransportError::Kind> failure;
    tryGet(&http, http.url(Http::Service::Store, QStringLiteral("/step/1")), run.context(), &failure);
    // Refused before it waits for anything.
    QCOMPARE(failure, Http::TransportError::Kind::Cancelled);
    settle();
    QVERIFY(m_server->requests().isEmpty());
}

// Walks of one run rest side by side; the run's end cuts every rest short.
void TestRun::parallelPausesEndWithTheRun()
{
    Walker walker(m_services->client(), m_pace.get());
    QSignalSpy finished(&walker.runner(), &Runner::finished);
    const auto first = walker.walk();
    const auto second = walker.walkAlongside();
    QTRY_COMPARE(m_pace->waiting(), 2);
    walker.runner().stop();
    QTRY_VERIFY(first->returned && second->returned);
    QVERIFY(!first->finished && !second->finished);
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(finished.count(), 0);
}

// An error that escapes a walk ends the run, its other walks with it, and reaches the owner.
void TestRun::aFailureEndsTheRunAndIsTold()
{
    ManualPace instant(true);
    Walker walker(m_services->client(), &instant);
    QSignalSpy finished(&walker.runner(), &Runner::finished);
    QSignalSpy failed(&walker.runner(), &Runner::failed);
    m_server->setHolding(true);
    const auto other = walker.walk();
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->setHolding(false);
    walker.failAt = 1;
    const auto failing = walker.walkAlongside();
    QTRY_VERIFY(failing->returned);
    QTRY_VERIFY(other->returned);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("broken"));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!walker.runner().active());
    m_server->release();
    settle();
    QCOMPARE(m_server->requests().size(), 2);
}

// Told to stop before its next step, the run lets the answer in flight reach its walk, then ends
// at the next pause; nothing is told.
void TestRun::stopBeforeNextLetsTheStepInFlightAnswer()
{
    m_server->setHolding(true);
    auto walker = std::make_unique<Walker>(m_services->client(), m_pace.get());
    QSignalSpy finished(&walker->runner(), &Runner::finished);
    const auto trail = walker->walk(QStringLiteral("a"));
    QTRY_COMPARE(m_server->heldCount(), 1);
    walker->runner().stopBeforeNext();
    QVERIFY(!walker->runner().active());
    QVERIFY(walker->runner().key().isEmpty());
    m_server->release();
    QTRY_VERIFY(trail->returned);
    QCOMPARE(trail->answers, QStringList({QStringLiteral("ok")}));
    QVERIFY(!trail->finished);
    settle();
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(m_pace->waiting(), 0);
    QCOMPARE(finished.count(), 0);

    // The owner's end still ends a step in flight.
    m_server->setHolding(true);
    const auto late = walker->walk();
    QTRY_COMPARE(m_server->heldCount(), 1);
    walker->runner().stopBeforeNext();
    walker.reset();
    QTRY_VERIFY(late->returned);
    QVERIFY(late->answers.isEmpty());
}

// The newest run stands for its key, running or done, until a newer run or a stop replaces it.
void TestRun::theNewestRunKeepsItsKey()
{
    Walker walker(m_services->client(), m_pace.get());
    walker.rest(QStringLiteral("us"));
    QVERIFY(walker.runner().active());
    QCOMPARE(walker.runner().key(), QStringLiteral("us"));
    // Done, the run still stands for its key.
    walker.touch(QStringLiteral("us"));
    QVERIFY(!walker.runner().active());
    QCOMPARE(walker.runner().key(), QStringLiteral("us"));
    const Run tr = walker.rest(QStringLiteral("tr"));
    QCOMPARE(walker.runner().key(), QStringLiteral("tr"));
    walker.runner().stop();
    QVERIFY(tr.ended());
    QVERIFY(!walker.runner().active());
    QVERIFY(walker.runner().key().isEmpty());
    // The ended walks meet their end on the next turn of the event loop, and are gone after it.
    settle();
}

QTEST_GUILESS_MAIN(TestRun)
#include "tst_run.moc"
