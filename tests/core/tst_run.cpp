#include "core/http.h"
#include "core/run.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"

#include <QPointer>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace std::chrono_literals;

namespace {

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
        steps(m_runner.start(key), trail);
        return trail;
    }
    Runner &runner() { return m_runner; }
    int writes = 0;

private:
    QCoro::Task<> steps(Run run, std::shared_ptr<Trail> trail)
    {
        try {
            for (int i = 1; i <= 3; ++i) {
                const QUrl url =
                    m_http.url(Http::Service::Store, QStringLiteral("/step/") + QString::number(i));
                try {
                    const Http::Response response = co_await run(m_http.get(url, run.context()));
                    trail->answers.append(QString::fromUtf8(response.body));
                    ++writes;
                } catch (const Http::TransportError &) {
                    trail->failures.append(url.path());
                }
                co_await run.pause(350ms);
            }
            trail->finished = true;
        } catch (const RunEnded &) {
        }
        trail->returned = true;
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
    void startIfChangedKeepsTheRunningKey();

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

void TestRun::walksAtItsPace()
{
    Walker walker(m_services->client(), m_pace.get());
    const auto trail = walker.walk();
    for (int step = 1; step <= 3; ++step) {
        QTRY_COMPARE(m_pace->waiting(), 1);
        // Resting: no request goes out until the pause ends.
        QCOMPARE(m_server->requests().size(), step);
        m_pace->release();
    }
    QTRY_VERIFY(trail->returned);
    QVERIFY(trail->finished);
    QCOMPARE(trail->answers, QStringList({QStringLiteral("ok"), QStringLiteral("ok"), QStringLiteral("ok")}));
    QCOMPARE(m_pace->rests(), QList<std::chrono::milliseconds>({350ms, 350ms, 350ms}));
}

void TestRun::aFailedRequestIsTheRunsToHandle()
{
    m_server->onSequence(QStringLiteral("/step/1"), {{200, {}, {}, 0, true}});
    ManualPace instant(true);
    Walker walker(m_services->client(), &instant);
    const auto trail = walker.walk();
    QTRY_VERIFY(trail->returned);
    QVERIFY(trail->finished);
    QCOMPARE(trail->failures, QStringList({QStringLiteral("/step/1")}));
    QCOMPARE(trail->answers.size(), 2);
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

// Whatever ends a run ends it at once: no further request, no further write, and its coroutine
// returns instead of waiting forever.
void TestRun::endsAtOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, inFlight);
    m_server->setHolding(inFlight);
    auto walker = std::make_unique<Walker>(m_services->client(), m_pace.get());
    const auto trail = walker->walk(QStringLiteral("a"));
    if (inFlight)
        QTRY_COMPARE(m_server->heldCount(), 1);
    else
        QTRY_COMPARE(m_pace->waiting(), 1);
    const int writes = walker->writes;

    if (how == u"stop")
        walker->runner().stop();
    else if (how == u"newer run")
        walker->runner().start(QStringLiteral("b"));
    else
        walker.reset();
    QTRY_VERIFY(trail->returned);
    QVERIFY(!trail->finished);
    QVERIFY(trail->failures.isEmpty());

    // Late answers and ended pauses change nothing.
    m_server->release();
    m_pace->release();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requests().size(), 1);
    if (walker) {
        QCOMPARE(walker->writes, writes);
        QVERIFY(!walker->runner().active() || how == u"newer run");
    }
}

void TestRun::startIfChangedKeepsTheRunningKey()
{
    Runner runner(m_pace.get());
    QVERIFY(runner.startIfChanged(QStringLiteral("us")));
    QVERIFY(!runner.startIfChanged(QStringLiteral("us")));
    const std::optional<Run> tr = runner.startIfChanged(QStringLiteral("tr"));
    QVERIFY(tr);
    QCOMPARE(runner.key(), QStringLiteral("tr"));
    runner.stop();
    QVERIFY(tr->ended());
    QVERIFY(!runner.active());
    QVERIFY(runner.startIfChanged(QStringLiteral("tr")));
}

QTEST_GUILESS_MAIN(TestRun)
#include "tst_run.moc"
