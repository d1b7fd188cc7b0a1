/*
 * Runs a KeywordStarter against a fake HTTP server and checks the ideas it offers, the signals it
 * sends and what happens when the country or the selected app changes. A test that needs certain
 * answers registers them first, then calls open(), which starts the store and shows the widget;
 * loading begins without a further call. Results arrive asynchronously, so the tests wait before
 * they read them. Services are renewed before each run, and the widget is destroyed after it.
 */
#include "keywords/keyword_starter.h"

#include "keyword_fixture.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "ui/flow_chips.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestKeywordStarter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void proposals();
    void loadsNameWordsPairsAndHints_data();
    void loadsNameWordsPairsAndHints();
    void chipsHandTermsToTheOwner();
    void supersededRunNeverWrites();
    void noSelectedApp();

private:
    void open(const QList<TrackedApp> &apps, qint64 selected);
    QList<ReceivedRequest> hintRequests() const { return m_server->requestsTo(hintsPath); }

    // Points into the fixture's services and is not owned here; init() sets it again whenever
    // those are renewed.
    FakeHttpServer *m_server = nullptr;
    StoreFixture m_fixture;
    // Declared after the fixture, so it is also destroyed before it when the test object goes
    // away.
    std::unique_ptr<KeywordStarter> m_starter;
};

void TestKeywordStarter::init()
{
    m_server = &m_fixture.renewServices().server();
}

// The widget has to go before the next init() renews the services it was built on. Events still
// queued are delivered now, not in the middle of the next test.
void TestKeywordStarter::cleanup()
{
    m_starter.reset();
    QCoreApplication::sendPostedEvents();
}

// Ideas come as single words, then pairs of neighbouring words, then hints, without duplicates:
// three times "run" gives one word and one pair, and only "running" is new among the hints.
void TestKeywordStarter::proposals()
{
    QCOMPARE(
        KeywordStarter::proposals({u"run"_s, u"run"_s, u"run"_s}, {u"run"_s, u"run run"_s, u"running"_s}),
        (QStringList{u"run"_s, u"run run"_s, u"running"_s}));
    QStringList hints;
    for (int i = 0; i < 15; ++i)
        hints.append(u"budget %1"_s.arg(i));
    const QStringList list =
        KeywordStarter::proposals({u"budget"_s, u"planner"_s, u"money"_s, u"tracker"_s}, hints);
    // 4 words, 3 pairs and 15 hints make 22 candidates. 14 remain, so the last 7 places go to
    // hints.
    QCOMPARE(list.size(), 14);
    QCOMPARE(list.mid(0, 8),
             (QStringList{u"budget"_s, u"planner"_s, u"money"_s, u"tracker"_s, u"budget planner"_s,
                          u"planner money"_s, u"money tracker"_s, u"budget 0"_s}));
}

void TestKeywordStarter::open(const QList<TrackedApp> &apps, qint64 selected)
{
    AppData data;
    data.apps = apps;
    QVERIFY(m_fixture.start(data, selected));
    m_starter = std::make_unique<KeywordStarter>(m_fixture.store(), m_fixture.net());
    m_starter->show();
}

void TestKeywordStarter::loadsNameWordsPairsAndHints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("hints");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("ideas");
    // "daily budget" is both a pair from the name and a hint, and is listed once.
    QTest::newRow("hints after words and pairs")
        << u"Daily Budget"_s << hintsAnswer({u"daily budget"_s, u"daily planner"_s}) << u"daily"_s
        << QStringList{u"daily"_s, u"budget"_s, u"daily budget"_s, u"daily planner"_s};
    // "2" and "Do" yield no ideas, which leaves one word and no pair. "daily zen" can only come
    // from the search answer set up in the test.
    QTest::newRow("an unreadable hint answer: the search's phrases instead")
        << u"Daily 2 Do"_s << QByteArray("<html>busy</html>") << u"daily"_s
        << QStringList{u"daily"_s, u"daily zen"_s};
    // The empty "asked" column tells the test to expect no request at all.
    QTest::newRow("no name word: no request") << u"My App"_s << QByteArray() << QString() << QStringList();
}

void TestKeywordStarter::loadsNameWordsPairsAndHints()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, hints);
    QFETCH(QString, asked);
    m_server->on(hintsPath, 200, hints);
    m_server->on(u"/search"_s, 200, searchAnswer({app(1, u"Zen Daily"_s)}));
    open({trackedApp(ownApp, name)}, ownApp);
    QTRY_VERIFY(!m_starter->isLoading());
    QTEST(m_starter->ideas(), "ideas");
    if (asked.isEmpty()) {
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY(!m_starter->findChild<QPushButton *>(u"addAllButton"_s)->isVisible());
    } else {
        QCOMPARE(hintRequests().size(), 1);
        // Only the first usable word of the name is sent, not the whole name.
        QCOMPARE(hintRequests().first().query.queryItemValue(u"term"_s), asked);
        QVERIFY(m_starter->findChild<QPushButton *>(u"addAllButton"_s)->isVisible());
    }
}

void TestKeywordStarter::chipsHandTermsToTheOwner()
{
    m_server->on(hintsPath, 200, hintsAnswer({}));
    open({trackedApp(ownApp, u"Budget Planner"_s)}, ownApp);
    QTRY_COMPARE(m_starter->ideas(), (QStringList{u"budget"_s, u"planner"_s, u"budget planner"_s}));
    QSignalSpy added(m_starter.get(), &KeywordStarter::addRequested);
    QToolButton *budget = nullptr;
    for (QToolButton *chip : m_starter->findChildren<QToolButton *>(u"chipButton"_s)) {
        // Chips are matched by the term in their "item" property, not by their label.
        if (chip->property("item") == u"budget"_s)
            budget = chip;
    }
    QVERIFY(budget);
    budget->click();
    QCOMPARE(added.takeFirst().first().toString(), u"budget"_s);
    // Nothing here handles the signal, so the starter itself drops a term once it has been handed
    // over.
    QTRY_COMPARE(m_starter->ideas(), (QStringList{u"planner"_s, u"budget planner"_s}));
    m_starter->findChild<QPushButton *>(u"addAllButton"_s)->click();
    // takeFirst() removed the earlier signal, so this is the one from the button: all remaining
    // terms in one string, joined by commas.
    QCOMPARE(added.takeFirst().first().toString(), u"planner,budget planner"_s);
    QVERIFY(m_starter->ideas().isEmpty());
    QVERIFY(!m_starter->findChild<FlowChips *>()->isVisible());
}

void TestKeywordStarter::supersededRunNeverWrites()
{
    // The first app's hints come late; the country changes meanwhile and its answer comes first.
    m_server->on(hintsPath, FakeResponse{200, hintsAnswer({u"slow hint"_s}), {}, 0, false, true});
    open({trackedApp(ownApp, u"Budget"_s)}, ownApp);
    // The first request must be at the server before the answer is replaced; otherwise it would
    // get the fast hint and nothing would arrive late.
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_server->on(hintsPath, 200, hintsAnswer({u"fast hint"_s}));
    m_fixture.store().setCountry(u"tr"_s);
    QTRY_VERIFY(!m_starter->isLoading());
    QCOMPARE(m_starter->ideas(), (QStringList{u"budget"_s, u"fast hint"_s}));
    // The late answer is let through only after the newer run has finished. If it could still
    // write, "slow hint" would show up in the second comparison.
    m_server->release();
    settle();
    QCOMPARE(m_starter->ideas(), (QStringList{u"budget"_s, u"fast hint"_s}));
    QCOMPARE(hintRequests().size(), 2);
    QCOMPARE(hintRequests().last().headers.value("x-apple-store-front"), QByteArray("143480,29"));
}

void TestKeywordStarter::noSelectedApp()
{
    // No hint answer is registered, yet loading ends and the ideas are not empty.
    open({trackedApp(ownApp, u"Budget"_s)}, ownApp);
    QTRY_VERIFY(!m_starter->isLoading());
    const QStringList before = m_starter->ideas();
    QVERIFY(!before.isEmpty());
    m_fixture.store().setSelectedAppId(std::nullopt);
    QTRY_VERIFY(!m_starter->isLoading());
    // Clearing the selection leaves the last ideas in place instead of emptying the list.
    QCOMPARE(m_starter->ideas(), before);
}

QTEST_MAIN(TestKeywordStarter)
#include "tst_keyword_starter.moc"
