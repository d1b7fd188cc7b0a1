/*
 * Drives the app page against a fake HTTP server and checks which record it shows, when it asks
 * for one and how it replaces its section views. Showing the page is what sends the lookup, so
 * tests that need a certain answer script /lookup before they show it. They then change the
 * store's app or country and wait for the page to follow. The section tests work on the page alone
 * or inside a ContentView with its Navigation. The fixture and server are shared between tests, so
 * init() clears the request log and cleanup() drops the page.
 */
#include "app/app_detail.h"
#include "app/app_header.h"
#include "app/content_view.h"
#include "app/navigation.h"
#include "support/all_answered.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "ui/file_panels.h"
#include "widgets/section_hub.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestAppDetail : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void lookupFillsTheHeader();
    void followsAppAndCountry();
    void staleAnswerIsDropped();
    void failedLookupIsSilent();
    void noAppLooksNothingUp();
    void hiddenPageWaits();
    void scoreButtonShowsTheScoreSection_data();
    void scoreButtonShowsTheScoreSection();
    void assistantOpensTheSettings();
    void viewLeavesAfterItsOwnSignal();
    void leavingViewGoesWithThePage();

private:
    void showPage(std::optional<qint64> selected = ownApp);
    // Asks for visibility relative to the page, so the result is the button's own state even while
    // the window itself is hidden.
    bool scoreShown() const
    {
        return m_page->findChild<QPushButton *>(QStringLiteral("scoreButton"))->isVisibleTo(m_page.get());
    }
    // Joins the id and country of the request at this position, counted from 0 since init(), in
    // the same form as lookupKey(): id 42 in country us gives "42us". The request must have
    // arrived already, since the index is not checked here.
    QString lookedUp(int index) const
    {
        const ReceivedRequest request = m_server.requestsTo(QStringLiteral("/lookup")).at(index);
        return request.query.queryItemValue(QStringLiteral("id")) +
               request.query.queryItemValue(QStringLiteral("country"));
    }

    static constexpr qint64 ownApp = 42;
    static constexpr qint64 rivalApp = 7;

    StoreFixture m_fixture;
    // Bound to the fixture's server, so the fixture has to be declared before it.
    FakeHttpServer &m_server = m_fixture.server();
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
    FilePanels m_panels;
    // Declared last and so destroyed first, before the tracker, opener, panels and store it was
    // built with.
    std::unique_ptr<AppDetail> m_page;
};

namespace {
// A lookup reply with one result. The genre serves as a marker: tests give each reply a different
// one to tell which of them the page took.
QByteArray answer(qint64 id, const QString &genre)
{
    return QStringLiteral(R"({"resultCount":1,"results":[{"trackId":%1,"trackName":"App %1",)"
                          R"("primaryGenreName":"%2","userRatingCount":10,"averageUserRating":4.5}]})")
        .arg(id)
        .arg(genre)
        .toUtf8();
}

// The ids match ownApp and rivalApp, so a test can select either one.
AppData twoApps()
{
    AppData data;
    data.apps = {trackedApp(42, QStringLiteral("Own")), trackedApp(7, QStringLiteral("Rival"))};
    return data;
}
} // namespace

void TestAppDetail::initTestCase() {}

void TestAppDetail::init()
{
    // Without this, lookedUp(0) and the request counts would take in requests of earlier tests.
    m_server.clearRequests();
}

void TestAppDetail::cleanup()
{
    // The page goes before the tracker it was given.
    m_page.reset();
    m_tracker.reset();
}

// Starts the store with both apps, then the tracker, then the page, since each is built from the
// ones before it. Null leaves no app selected. It returns once the window is exposed, so the page
// has been shown when the test goes on.
void TestAppDetail::showPage(std::optional<qint64> selected)
{
    QVERIFY(m_fixture.start(twoApps(), selected));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_page = std::make_unique<AppDetail>(m_fixture.store(), m_fixture.net(), m_tracker->tracker, m_opener,
                                         m_panels, AppSection::today);
    m_page->resize(900, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void TestAppDetail::lookupFillsTheHeader()
{
    m_server.on(QStringLiteral("/lookup"), 200, answer(ownApp, QStringLiteral("Productivity")));
    showPage();
    QCOMPARE(m_page->lookupKey(), QStringLiteral("42us"));
    QTRY_VERIFY(m_page->info().has_value());
    QCOMPARE(m_page->info()->primaryGenreName, QStringLiteral("Productivity"));
    // The header must hold the same record as the page, not merely some record.
    QCOMPARE(m_page->header()->info(), m_page->info());
    QVERIFY(scoreShown());
    QCOMPARE(lookedUp(0), QStringLiteral("42us"));
}

void TestAppDetail::followsAppAndCountry()
{
    // Replies are handed out in order of arrival: own app in us, own app in tr, then the rival in
    // tr. The genre tells the first two apart, because their id is the same.
    m_server.onSequence(QStringLiteral("/lookup"),
                        {{200, answer(ownApp, QStringLiteral("US")), {}, 0, false},
                         {200, answer(ownApp, QStringLiteral("TR")), {}, 0, false},
                         {200, answer(rivalApp, QStringLiteral("Rival")), {}, 0, false}});
    showPage();
    QTRY_COMPARE(m_page->info().value_or(StoreApp()).primaryGenreName, QStringLiteral("US"));

    m_fixture.store().setCountry(QStringLiteral("tr"));
    // The old country's record goes at once.
    QVERIFY(!m_page->info());
    QVERIFY(!scoreShown());
    QTRY_COMPARE(m_page->info().value_or(StoreApp()).primaryGenreName, QStringLiteral("TR"));
    QVERIFY(scoreShown());

    m_fixture.store().setSelectedAppId(rivalApp);
    QVERIFY(!m_page->info());
    QTRY_COMPARE(m_page->info().value_or(StoreApp()).trackId, rivalApp);
    // The first switch kept the app and the second kept the country, so each request must combine
    // the new value with the one that stayed.
    QCOMPARE(lookedUp(1), QStringLiteral("42tr"));
    QCOMPARE(lookedUp(2), QStringLiteral("7tr"));

    // Another change of the store that keeps app and country asks nothing again.
    m_fixture.store().setProgress(QStringLiteral("1/2"));
    QCOMPARE(m_server.requestsTo(QStringLiteral("/lookup")).size(), 3);
}

void TestAppDetail::staleAnswerIsDropped()
{
    // The first reply is held back by the server and the second is sent at once, which makes the
    // answers arrive in the reverse order of their requests.
    m_server.onSequence(QStringLiteral("/lookup"),
                        {{200, answer(ownApp, QStringLiteral("Stale")), {}, 0, false, true},
                         {200, answer(ownApp, QStringLiteral("Fresh")), {}, 0, false}});
    showPage();
    // The country may change only after the first request has reached the server; otherwise the
    // held reply could go to the second lookup.
    QTRY_COMPARE(m_server.heldCount(), 1);
    m_fixture.store().setCountry(QStringLiteral("de"));
    QTRY_COMPARE(m_page->info().value_or(StoreApp()).primaryGenreName, QStringLiteral("Fresh"));
    // The stale answer is let go only now.
    m_server.release();
    // Waiting for the client to have its answers and then settling gives the late reply its chance
    // to overwrite the record. Comparing straight after release() would pass even if the page
    // accepted it.
    QTRY_VERIFY(allAnswered(m_fixture.services().client()));
    settle();
    QCOMPARE(m_page->info().value_or(StoreApp()).primaryGenreName, QStringLiteral("Fresh"));
}

void TestAppDetail::failedLookupIsSilent()
{
    m_server.on(QStringLiteral("/lookup"), 500, "<html>error</html>");
    showPage();
    // First wait for the request to arrive, since a client that has not asked yet might also count
    // as fully answered.
    QTRY_COMPARE(m_server.requestsTo(QStringLiteral("/lookup")).size(), 1);
    // The failure has landed; nothing of it shows.
    QTRY_VERIFY(allAnswered(m_fixture.services().client()));
    settle();
    QVERIFY(!m_page->info());
    QVERIFY(!scoreShown());
}

void TestAppDetail::noAppLooksNothingUp()
{
    showPage(std::nullopt);
    // With no selection the key has 0 in place of the id, and that key must not lead to a request.
    QCOMPARE(m_page->lookupKey(), QStringLiteral("0us"));
    QVERIFY(!m_page->info());
    QVERIFY(m_server.requestsTo(QStringLiteral("/lookup")).isEmpty());
}

void TestAppDetail::hiddenPageWaits()
{
    m_server.on(QStringLiteral("/lookup"), 200, answer(ownApp, QStringLiteral("Productivity")));
    showPage();
    QTRY_VERIFY(m_page->info().has_value());
    m_page->hide();
    m_fixture.store().setCountry(QStringLiteral("tr"));
    // Still only the request from the first showing: the country change is noticed while hidden
    // but not looked up.
    QCOMPARE(m_server.requestsTo(QStringLiteral("/lookup")).size(), 1);
    // Shown again, the page looks its record up afresh.
    m_page->show();
    // The us record must be gone as soon as the page shows again, before the answer for tr is in.
    QVERIFY(!m_page->info());
    QTRY_VERIFY(m_page->info().has_value());
    QCOMPARE(lookedUp(1), QStringLiteral("42tr"));
}

void TestAppDetail::scoreButtonShowsTheScoreSection_data()
{
    QTest::addColumn<AppSection>("from");
    // One row for each section, so the jump is tried from every starting point, with the raw value
    // as the row's name.
    for (AppSection section : AppSections::all())
        QTest::newRow(qPrintable(AppSections::rawValue(section))) << section;
}

void TestAppDetail::scoreButtonShowsTheScoreSection()
{
    QFETCH(AppSection, from);
    m_server.on(QStringLiteral("/lookup"), 200, answer(ownApp, QStringLiteral("Productivity")));
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    // The tracker and navigation are declared before the content that takes them, so they are
    // destroyed after it.
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    Navigation navigation(m_fixture.preferences());
    navigation.show(from);
    ContentView content(m_fixture.store(), m_fixture.net(), tracker.tracker, m_opener, m_panels, navigation);
    content.resize(1100, 700);
    content.show();
    QVERIFY(QTest::qWaitForWindowExposed(&content));
    AppDetail *page = content.appDetail();
    // The button is shown only with a record, so the click waits for the lookup.
    QTRY_VERIFY(page->info().has_value());
    page->findChild<QPushButton *>(QStringLiteral("scoreButton"))->click();
    // The page and the navigation must agree: a page that switched alone would leave the
    // navigation on the old section.
    QCOMPARE(navigation.section(), AppSection::aso);
    QCOMPARE(page->section(), AppSection::aso);
}

void TestAppDetail::assistantOpensTheSettings()
{
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    Navigation navigation(m_fixture.preferences());
    navigation.show(AppSection::ai);
    ContentView content(m_fixture.store(), m_fixture.net(), tracker.tracker, m_opener, m_panels, navigation);
    content.show();
    QSignalSpy settings(&content, &ContentView::settingsRequested);
    content.findChild<QPushButton *>(QStringLiteral("openSettingsButton"))->click();
    QCOMPARE(settings.size(), 1);
}

// A view that asks for another section from inside one of its signals outlives that signal.
void TestAppDetail::viewLeavesAfterItsOwnSignal()
{
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_page = std::make_unique<AppDetail>(m_fixture.store(), m_fixture.net(), m_tracker->tracker, m_opener,
                                         m_panels, AppSection::keywords);
    // The QPointer turns null when the hub is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QPointer<SectionHub> hub = m_page->findChild<SectionHub *>(QStringLiteral("keywordsHub"));
    QVERIFY(hub);
    // The name change serves as a signal that the hub itself emits. The section is switched inside
    // its handler, while the hub is still on the call stack, so deleting it there would return
    // into a destroyed object.
    connect(hub, &QObject::objectNameChanged, m_page.get(), [this] { m_page->setSection(AppSection::aso); });
    hub->setObjectName(QStringLiteral("leavingHub"));
    // The hub is alive after its signal has returned, yet the page no longer has it among its
    // children. Its deletion follows only when QTRY_VERIFY below runs the event loop.
    QVERIFY(hub);
    QVERIFY(!m_page->findChild<SectionHub *>());
    QCOMPARE(m_page->section(), AppSection::aso);
    QTRY_VERIFY(!hub);
}

// A replaced view still waiting for its deletion goes with the page, before the store it reads.
void TestAppDetail::leavingViewGoesWithThePage()
{
    QVERIFY(m_fixture.start(twoApps(), ownApp));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_page = std::make_unique<AppDetail>(m_fixture.store(), m_fixture.net(), m_tracker->tracker, m_opener,
                                         m_panels, AppSection::keywords);
    const QPointer<QWidget> old = m_page->sectionView();
    m_page->setSection(AppSection::aso);
    // Still alive because no events have been handled since the switch.
    QVERIFY(old);
    m_page.reset();
    // No event loop runs between the reset and this check, so the page's destructor has to take
    // the old view down itself and cannot leave it to a deferred deletion.
    QVERIFY(!old);
}

QTEST_MAIN(TestAppDetail)
#include "tst_app_detail.moc"
