/*
 * Drives the score tab against a fake lookup server and checks both its pure calculations and what
 * the page shows. A test scripts the lookup answer, calls start() to fill a fresh store and show a
 * new tab on it, then waits in the event loop until the tab holds the app's info. All tests share
 * one fixture and server, so init() puts back a quick answer and an empty request log before each.
 * Expected page contents come mostly from running the audit again on the same info and store.
 */
#include "core/snapshot.h"
#include "core/store.h"
#include "core/store_api.h"
#include "support/all_answered.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "today/area_chip.h"
#include "today/aso_score_tab.h"
#include "ui/card.h"
#include "widgets/score_ring.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<Zarvel::ASOAudit::Check>)

namespace {
constexpr qint64 ownApp = 100;

// Leaves the area and all other fields at their defaults; each check gets its own id, even when
// the rest is equal.
ASOAudit::Check check(ASOAudit::Status status, double weight, const QString &title = {})
{
    ASOAudit::Check result;
    result.id = QUuid::createUuid();
    result.status = status;
    result.weight = weight;
    result.title = title;
    return result;
}

// Twelve checks whose weights sum to 22.5, the first one under test.
ASOAudit auditWith(const ASOAudit::Check &first)
{
    ASOAudit audit{{first}};
    // The other eleven share what is left: with a first weight of 3 each gets 19.5 / 11, about
    // 1.77, and the sum stays 22.5.
    const double rest = (22.5 - first.weight) / 11;
    for (int index = 0; index < 11; ++index)
        audit.checks.append(check(ASOAudit::Status::pass, rest));
    return audit;
}

// A lookup result with exactly one record, whose name is the only part that varies, so a test can
// tell from the name which answer the tab took.
QByteArray lookupAnswer(const QString &name)
{
    const QJsonObject record{{u"trackId"_s, ownApp},
                             {u"trackName"_s, name},
                             {u"userRatingCount"_s, 5000},
                             {u"averageUserRating"_s, 4.6},
                             {u"description"_s, u"Notlar için sade bir uygulama."_s}};
    return QJsonDocument(QJsonObject{{u"resultCount"_s, 1}, {u"results"_s, QJsonArray{record}}})
        .toJson(QJsonDocument::Compact);
}

// An answer that waits for the test's release.
FakeResponse held(const QString &name)
{
    // Filled by position: status, body, headers, delay, drop, and last the held flag.
    return {200, lookupAnswer(name), {}, 0, false, true};
}
} // namespace

class TestASOScoreTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void verdict_data();
    void verdict();
    void gain_data();
    void gain();
    void warningBelowAnyFailure();
    void loadsThenShowsTheAudit();
    void chipFiltersAndClearsOnTheSecondClick();
    void countrySwitchReloadsAndDropsTheOldAnswer();
    void failedLookupKeepsLoading();
    void fixGoesToTheSection();
    void demoModeAnswersWithoutTheNetwork();

private:
    void start(std::optional<qint64> selected = ownApp);
    // The helpers find widgets by object name at any depth, so renaming one in the tab breaks
    // them.
    QList<AreaChip *> chips() const { return m_tab->findChildren<AreaChip *>(u"areaChip"_s); }
    Card *list() const { return m_tab->findChild<Card *>(u"checksCard"_s); }
    int rowCount() const { return int(list()->findChildren<QWidget *>(u"checkRow"_s).size()); }

    StoreFixture m_fixture;
    // Refers into the fixture's current services, so it must be declared after the fixture and
    // would dangle if the services were renewed.
    FakeHttpServer &m_server = m_fixture.server();
    // Declared last and so destroyed first, before the store and the client it was built with.
    std::unique_ptr<ASOScoreTab> m_tab;
};

void TestASOScoreTab::initTestCase() {}

void TestASOScoreTab::init()
{
    // The old tab goes before the server is scripted again, so it cannot add requests to the next
    // test's log.
    m_tab.reset();
    m_server.clearRequests();
    m_server.on(u"/lookup"_s, 200, lookupAnswer(u"Notes"_s));
}

// Any earlier tab must be gone by now, because the fixture replaces the store that the tab was
// built on.
void TestASOScoreTab::start(std::optional<qint64> selected)
{
    AppData data;
    data.apps = {trackedApp(ownApp, u"Notes"_s)};
    data.keywords = {trackedKeyword(ownApp, u"notes"_s, u"us"_s)};
    QVERIFY(m_fixture.start(data, selected));
    // From here the log counts only what the new tab asks.
    m_server.clearRequests();
    m_tab = std::make_unique<ASOScoreTab>(m_fixture.store(), m_fixture.net());
    m_tab->resize(1000, 1600);
    // Shown because the tests ask isVisible(), which is false for children of a hidden window.
    m_tab->show();
}

void TestASOScoreTab::verdict_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("text");
    // The rows sit on both sides of each limit: 75 against 74, and 50 against 49.
    QTest::newRow("75") << 75 << u"App Store sayfan iyi durumda"_s;
    QTest::newRow("74") << 74 << u"İyi, ama gelişecek yer var"_s;
    QTest::newRow("50") << 50 << u"İyi, ama gelişecek yer var"_s;
    QTest::newRow("49") << 49 << u"Önemli eksikler var"_s;
}

void TestASOScoreTab::verdict()
{
    QFETCH(int, score);
    QFETCH(QString, text);
    QCOMPARE(ASOScoreTab::verdict(score), text);
}

void TestASOScoreTab::gain_data()
{
    QTest::addColumn<ASOAudit::Status>("status");
    QTest::addColumn<double>("weight");
    QTest::addColumn<int>("gain");
    // A weight of 3 in 22.5 is 13.3 points of 100, expected as 13. A warning gains half of that,
    // 6.67, expected as 6, so rounding to the nearest would fail. A weight of 0.1 is 0.44 points
    // and reads 0.
    QTest::newRow("failing weight 3 of 22.5") << ASOAudit::Status::fail << 3.0 << 13;
    QTest::newRow("warning weight 3 truncates") << ASOAudit::Status::warn << 3.0 << 6;
    QTest::newRow("tiny failure reads 0") << ASOAudit::Status::fail << 0.1 << 0;
    QTest::newRow("passing") << ASOAudit::Status::pass << 3.0 << 0;
}

void TestASOScoreTab::gain()
{
    QFETCH(ASOAudit::Status, status);
    QFETCH(double, weight);
    QFETCH(int, gain);
    const ASOAudit audit = auditWith(check(status, weight));
    QCOMPARE(ASOScoreTab::gain(audit.checks.first(), audit), gain);
    // Weights that sum to zero give no gain.
    const ASOAudit weightless{{check(ASOAudit::Status::fail, 0)}};
    QCOMPARE(ASOScoreTab::gain(weightless.checks.first(), weightless), 0);
}

void TestASOScoreTab::warningBelowAnyFailure()
{
    // Status outranks weight: the failures of 0.5 come before the warning of 3, and the heaviest
    // check comes last because it passes. The two equal failures must keep their given order.
    const QList<ASOAudit::Check> ordered = ASOAudit::pageOrder(
        {check(ASOAudit::Status::warn, 3, u"warn"_s), check(ASOAudit::Status::pass, 5, u"pass"_s),
         check(ASOAudit::Status::fail, 0.5, u"first fail"_s),
         check(ASOAudit::Status::fail, 0.5, u"second fail"_s)});
    QStringList titles;
    for (const ASOAudit::Check &each : ordered)
        titles.append(each.title);
    QCOMPARE(titles, (QStringList{u"first fail"_s, u"second fail"_s, u"warn"_s, u"pass"_s}));
}

void TestASOScoreTab::loadsThenShowsTheAudit()
{
    // Held back so that the loading state lasts long enough to be checked; release() then lets the
    // page fill.
    m_server.on(u"/lookup"_s, held(u"Notes"_s));
    start();
    QTRY_COMPARE(m_server.heldCount(), 1);
    QVERIFY(!m_tab->info());
    QVERIFY(m_tab->findChild<QWidget *>(u"loadingView"_s)->isVisible());
    QVERIFY(!m_tab->findChild<QWidget *>(u"scoreView"_s)->isVisible());
    m_server.release();
    QTRY_VERIFY(m_tab->info().has_value());
    QVERIFY(m_tab->findChild<QWidget *>(u"scoreView"_s)->isVisible());
    QCOMPARE(m_server.requestsTo(u"/lookup"_s).size(), 1);
    QCOMPARE(m_server.requestsTo(u"/lookup"_s).first().query.queryItemValue(u"country"_s), u"us"_s);

    const ASOAudit audit = ASOAudit::run(*m_tab->info(), m_fixture.store());
    QCOMPARE(m_tab->findChild<ScoreRing *>(u"scoreRing"_s)->score(), audit.score());
    QCOMPARE(m_tab->findChild<QLabel *>(u"verdictLabel"_s)->text(), ASOScoreTab::verdict(audit.score()));
    QCOMPARE(rowCount(), 12);
    // Dividers stand only between rows.
    QCOMPARE(list()->findChildren<QWidget *>(u"rowDivider"_s).size(), 11);
    QCOMPARE(chips().size(), 4);
    // Any store change redraws without a new lookup.
    m_fixture.store().save();
    QCOMPARE(m_server.requestsTo(u"/lookup"_s).size(), 1);
}

void TestASOScoreTab::chipFiltersAndClearsOnTheSecondClick()
{
    start();
    QTRY_VERIFY(m_tab->info().has_value());
    // Taken before filtering and compared afterwards: a filter narrows the list but must leave the
    // summary of passed checks alone.
    const QString passed = m_tab->findChild<QLabel *>(u"passedLabel"_s)->text();
    AreaChip *keywords = chips().at(1);
    // Guards the position used above, since chips are picked by index.
    QCOMPARE(keywords->text(), u"Kelimeler"_s);
    QTest::mouseClick(keywords, Qt::LeftButton);
    QCOMPARE(m_tab->filter(), ASOAudit::Area::keywords);
    QVERIFY(keywords->isChecked());
    QCOMPARE(list()->title(), u"Kelimeler"_s);
    const ASOAudit audit = ASOAudit::run(*m_tab->info(), m_fixture.store());
    const auto keywordChecks =
        std::count_if(audit.checks.cbegin(), audit.checks.cend(),
                      [](const ASOAudit::Check &c) { return c.area == ASOAudit::Area::keywords; });
    QCOMPARE(rowCount(), int(keywordChecks));
    QCOMPARE(m_tab->findChild<QLabel *>(u"passedLabel"_s)->text(), passed);

    QTest::mouseClick(keywords, Qt::LeftButton);
    QVERIFY(!m_tab->filter());
    QVERIFY(!keywords->isChecked());
    QCOMPARE(list()->title(), u"Bütün kontroller"_s);
    QCOMPARE(rowCount(), 12);
}

void TestASOScoreTab::countrySwitchReloadsAndDropsTheOldAnswer()
{
    start();
    QTRY_VERIFY(m_tab->info().has_value());
    // Sets the metadata filter, which must survive both country changes below.
    QTest::mouseClick(chips().at(0), Qt::LeftButton);

    // The German answer is slow and then replaced by a quick British one: only the latter shows.
    m_server.on(u"/lookup"_s, held(u"Notizen"_s));
    m_fixture.store().setCountry(u"de"_s);
    // Checked without waiting: the old country's info has to vanish within the setCountry() call
    // itself.
    QVERIFY(!m_tab->info());
    QVERIFY(m_tab->findChild<QWidget *>(u"loadingView"_s)->isVisible());
    QTRY_COMPARE(m_server.heldCount(), 1);
    // The first lookup from start() and the German one.
    QCOMPARE(m_server.requestsTo(u"/lookup"_s).size(), 2);
    m_server.on(u"/lookup"_s, 200, lookupAnswer(u"Notes UK"_s));
    m_fixture.store().setCountry(u"gb"_s);
    QTRY_VERIFY(m_tab->info().has_value());
    QCOMPARE(m_tab->info()->trackName, u"Notes UK"_s);
    // The German answer is let go only after the British one is on the page. The server sends it
    // only if its connection is still open, so the test holds whether the tab gave up the old
    // request or ignores its answer.
    m_server.release();
    QTRY_VERIFY(allAnswered(m_fixture.services().client()));
    // Gives the tab its turns to handle a late answer before the name is checked again.
    settle();
    QCOMPARE(m_tab->info()->trackName, u"Notes UK"_s);
    QCOMPARE(m_tab->filter(), ASOAudit::Area::metadata);
}

void TestASOScoreTab::failedLookupKeepsLoading()
{
    // An answer that does not decode fails the lookup.
    m_server.on(u"/lookup"_s, 500, "Internal error");
    start();
    QTRY_COMPARE(m_server.requestsTo(u"/lookup"_s).size(), 1);
    // The request reaching the server is not enough; the failure must also have come back before
    // the page is judged.
    QTRY_VERIFY(allAnswered(m_fixture.services().client()));
    settle();
    QVERIFY(!m_tab->info());
    QVERIFY(m_tab->findChild<QWidget *>(u"loadingView"_s)->isVisible());

    // Without an app nothing is asked.
    m_tab.reset();
    // start() clears the log, so the failed lookup above does not count in the check for no
    // requests.
    start(std::nullopt);
    QVERIFY(allAnswered(m_fixture.services().client()));
    settle();
    QVERIFY(m_server.requestsTo(u"/lookup"_s).isEmpty());
    QVERIFY(m_tab->findChild<QWidget *>(u"loadingView"_s)->isVisible());
}

void TestASOScoreTab::fixGoesToTheSection()
{
    start();
    QTRY_VERIFY(m_tab->info().has_value());
    const QList<QPushButton *> fixes = m_tab->findChildren<QPushButton *>(u"fixButton"_s);
    QVERIFY(!fixes.isEmpty());
    QSignalSpy section(m_tab.get(), &ASOScoreTab::sectionRequested);
    // Only the signal is checked here, as the tab itself merely asks for the section.
    fixes.first()->click();
    QCOMPARE(section.size(), 1);
}

// The screenshot mode's lookups answer from the demo record: the page shows its audit, not its
// loading line.
void TestASOScoreTab::demoModeAnswersWithoutTheNetwork()
{
    TempHome home;
    Http::Client &http = m_fixture.services().client();
    // Declared after its home, so it is destroyed first, while its preferences still exist.
    Store demo(home.preferences(), true);
    // The client is shared with the fixture, so demo mode is switched off again once the info has
    // arrived.
    http.setDemo(true);
    m_tab = std::make_unique<ASOScoreTab>(demo, Net{http});
    m_tab->show();
    QTRY_VERIFY(m_tab->info().has_value());
    http.setDemo(false);
    QCOMPARE(m_tab->info()->trackName, Snapshot::demoStoreApp(*demo.selectedAppId())->trackName);
    QVERIFY(m_tab->findChild<QWidget *>(u"scoreView"_s)->isVisible());
    QVERIFY(!m_tab->findChild<QWidget *>(u"loadingView"_s)->isVisible());
    // init() emptied the log and start() is not used here, so a single request to the server would
    // show.
    QVERIFY(m_server.requests().isEmpty());
    // The tab must go before the local store it was built on leaves scope.
    m_tab.reset();
}

// The test class is declared in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestASOScoreTab)
#include "tst_aso_score_tab.moc"
