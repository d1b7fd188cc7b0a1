/*
 * Checks the sheet that compares the selected app's search ranks with a rival's, first through its
 * pure functions and then live against a fake server. A run looks the rival up, derives terms from
 * its name and searches them one by one with a rest after each; the tests follow this through
 * requests, status texts and table cells. open() builds store, pace, tracker and sheet in that
 * order, so tests that run searches register their answers first. cleanup() then takes the sheet
 * down before the tracker.
 */
#include "keywords/gap_sheet.h"

#include "core/store_api.h"
#include "keyword_fixture.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Row = GapSheet::GapRow;
Q_DECLARE_METATYPE(GapSheet::GapRow)

class TestGapSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void classification_data();
    void classification();
    void sortKeepsTheFoundOrderOfTies();
    void trackAllTakesOpportunitiesInFoundOrder();
    void noRivals();
    void firstRivalPreselected();
    void rivalThatLeavesTheChoicesIsUnchosen_data();
    void rivalThatLeavesTheChoicesIsUnchosen();
    void runCountsAndLabels();
    void failedLookupAndSearch();
    void closingMidRunWritesNothing();
    void trackedTermsShowTakipte();

private:
    // Rests end at once unless `held`, when each waits for the test.
    void open(const AppData &data, std::optional<qint64> selected = ownApp, bool held = false);
    QStringList column(int index) const;

    FakeHttpServer *m_server = nullptr;
    // Lent to the fixture as a raw pointer, so it is declared before m_fixture and destroyed after
    // it. It also outlives the sheet, which lets a test read rests() once the sheet is gone.
    std::unique_ptr<ManualPace> m_pace;
    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    std::unique_ptr<GapSheet> m_sheet;
};

namespace {
const std::optional<qint64> absent;

QByteArray rivalRecord()
{
    QJsonObject record = app(forestApp, u"Zen Sleep"_s);
    record.insert(u"userRatingCount"_s, 10);
    record.insert(u"averageUserRating"_s, 4.5);
    return searchAnswer({record});
}
} // namespace

void TestGapSheet::init()
{
    m_server = &m_fixture.renewServices().server();
}

void TestGapSheet::cleanup()
{
    m_sheet.reset();
    m_tracker.reset();
    QCoreApplication::sendPostedEvents();
}

void TestGapSheet::classification_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<qint64>("key");
    QTest::addColumn<QString>("label");
    // The key is the own rank minus the rival's, with 250 in place of a missing rank: 250 - 3 =
    // 247 here, and 5 - 250 = -245 when the rival is absent.
    QTest::newRow("rival 3, me absent") << Row{u"t"_s, 3, absent} << qint64(247) << u"Fırsat"_s;
    // 50 is the last rival rank that counts as an opportunity, even with a lead of one place. At
    // 51 the label is a dash although the key is 250 - 51 = 199.
    QTest::newRow("rival 50, me 51") << Row{u"t"_s, 50, 51} << qint64(1) << u"Fırsat"_s;
    QTest::newRow("rival 51, me absent") << Row{u"t"_s, 51, absent} << qint64(199) << u"-"_s;
    QTest::newRow("me 5, rival absent") << Row{u"t"_s, absent, 5} << qint64(-245) << u"Öndesin"_s;
    QTest::newRow("both absent") << Row{u"t"_s, absent, absent} << qint64(0) << u"-"_s;
    QTest::newRow("rival 20, me 10") << Row{u"t"_s, 20, 10} << qint64(-10) << u"Öndesin"_s;
    QTest::newRow("rival 10, me 20") << Row{u"t"_s, 10, 20} << qint64(10) << u"Fırsat"_s;
    QTest::newRow("equal ranks") << Row{u"t"_s, 7, 7} << qint64(0) << u"-"_s;
}

void TestGapSheet::classification()
{
    QFETCH(Row, row);
    QFETCH(QString, label);
    QTEST(GapSheet::gapKey(row), "key");
    QCOMPARE(GapSheet::isOpportunity(row), label == u"Fırsat"_s);
    QCOMPARE(GapSheet::isAhead(row), label == u"Öndesin"_s);
}

void TestGapSheet::sortKeepsTheFoundOrderOfTies()
{
    // The keys are a 0, b -245, c 247, d 0, e 10 and f 0. The highest comes first, and the tied a,
    // d and f must stay as found, which needs a stable sort.
    const QList<Row> found{{u"a"_s, absent, absent}, {u"b"_s, absent, 5}, {u"c"_s, 3, absent},
                           {u"d"_s, absent, absent}, {u"e"_s, 10, 20},    {u"f"_s, 7, 7}};
    QStringList order;
    for (const Row &row : GapSheet::sorted(found))
        order.append(row.term);
    QCOMPARE(order, (QStringList{u"c"_s, u"e"_s, u"a"_s, u"d"_s, u"f"_s, u"b"_s}));
}

void TestGapSheet::trackAllTakesOpportunitiesInFoundOrder()
{
    // b (30 against absent) and e (2 against 9) qualify. In c the own app leads, and in d the
    // rival's 60 is beyond the limit of 50.
    QCOMPARE(GapSheet::opportunities({{u"a"_s, absent, absent},
                                      {u"b"_s, 30, absent},
                                      {u"c"_s, absent, 4},
                                      {u"d"_s, 60, absent},
                                      {u"e"_s, 2, 9}}),
             u"b,e"_s);
    QCOMPARE(GapSheet::opportunities({{u"a"_s, absent, absent}}), QString());
}

void TestGapSheet::open(const AppData &data, std::optional<qint64> selected, bool held)
{
    QVERIFY(m_fixture.start(data, selected));
    // ManualPace takes the opposite flag: true lets rests end at once. The pace is set before
    // net() is handed to the tracker and the sheet.
    m_pace = std::make_unique<ManualPace>(!held);
    m_fixture.setPace(m_pace.get());
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_sheet = std::make_unique<GapSheet>(m_fixture.store(), m_fixture.net(), m_tracker->tracker.onboarding());
    m_sheet->show();
}

QStringList TestGapSheet::column(int index) const
{
    // The columns are 0 term, 1 rival rank, 2 own rank, 3 label and 4 tracking state. Each cell
    // needs an item, even where a button covers it.
    auto *table = m_sheet->findChild<QTableWidget *>(u"gapTable"_s);
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, index)->text());
    return texts;
}

void TestGapSheet::noRivals()
{
    AppData data;
    data.apps = {trackedApp(ownApp, u"Focus"_s)};
    open(data);
    QVERIFY(m_sheet->findChild<QLabel *>(u"noRivalsLabel"_s)->isVisible());
    auto *picker = m_sheet->findChild<QComboBox *>(u"rivalPicker"_s);
    QCOMPARE(picker->count(), 1);
    QCOMPARE(picker->currentText(), u"Seç"_s);
    QCOMPARE(m_sheet->rivalId(), std::nullopt);
    QVERIFY(!m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->isEnabled());
    QVERIFY(!m_sheet->findChild<QPushButton *>(u"trackAllButton"_s)->isEnabled());
}

void TestGapSheet::firstRivalPreselected()
{
    open(tracking({}));
    QVERIFY(!m_sheet->findChild<QLabel *>(u"noRivalsLabel"_s)->isVisible());
    QCOMPARE(m_sheet->rivalId(), std::optional(forestApp));
    QCOMPARE(m_sheet->findChild<QComboBox *>(u"rivalPicker"_s)->count(), 3);
    QVERIFY(m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->isEnabled());

    // No app selected: every tracked app is a rival, but a run changes nothing.
    m_fixture.store().setSelectedAppId(std::nullopt);
    QCOMPARE(m_sheet->rivals().size(), 3);
    m_sheet->run();
    // Gives the event loop time to send something; without it the check for no requests would pass
    // even if run() had queued one.
    settle();
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(!m_sheet->isRunning());
}

void TestGapSheet::rivalThatLeavesTheChoicesIsUnchosen_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("rival removed") << true;
    QTest::newRow("rival becomes the selected app") << false;
}

void TestGapSheet::rivalThatLeavesTheChoicesIsUnchosen()
{
    QFETCH(bool, removed);
    open(tracking({}));
    QCOMPARE(m_sheet->rivalId(), std::optional(forestApp));
    // Either way forestApp stops being a possible rival. focusedApp stays on offer in both rows,
    // so the second half can choose it.
    if (removed)
        m_fixture.store().removeApp(forestApp);
    else
        m_fixture.store().setSelectedAppId(forestApp);
    auto *picker = m_sheet->findChild<QComboBox *>(u"rivalPicker"_s);
    QCOMPARE(picker->currentText(), u"Seç"_s);
    QCOMPARE(m_sheet->rivalId(), std::nullopt);
    QVERIFY(!m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->isEnabled());

    // Another rival chosen by hand is kept while the list changes around it.
    const int other = picker->findData(focusedApp);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    picker->setCurrentIndex(other);
    Q_EMIT picker->activated(other);
    QCOMPARE(m_sheet->rivalId(), std::optional(focusedApp));
    m_fixture.store().setCountry(u"tr"_s);
    QCOMPARE(picker->currentText(), u"Be Focused | Timer"_s);
    QVERIFY(m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->isEnabled());
}

void TestGapSheet::runCountsAndLabels()
{
    m_server->on(u"/lookup"_s, 200, rivalRecord());
    // The rival first and the own app absent for every term: all opportunities.
    m_server->on(u"/search"_s, 200, searchIds({forestApp, 9, 10}));
    open(tracking({}), ownApp, true);
    // The terms come from the name in the looked-up record, so the table matches only if the run
    // uses that answer. Two or more are needed to see one search wait for another.
    const QStringList terms = StoreAPI::candidateTerms(u"Zen Sleep"_s, std::nullopt, 20);
    QVERIFY(terms.size() >= 2);
    QStringList statuses;
    // Connected before the click, because the run starts inside the click and its first status
    // could be missed otherwise.
    connect(m_sheet.get(), &GapSheet::statusChanged, this, [&] { statuses.append(m_sheet->status()); });
    m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->click();
    QVERIFY(m_sheet->isRunning());
    QVERIFY(!m_sheet->findChild<QPushButton *>(u"analyzeButton"_s)->isEnabled());
    // A pause follows every search, the last one too, and the next search waits for it.
    for (qsizetype i = 0; i < terms.size(); ++i) {
        QTRY_COMPARE(m_pace->waiting(), 1);
        QCOMPARE(m_server->requestsTo(u"/search"_s).size(), i + 1);
        QVERIFY(m_sheet->isRunning());
        m_pace->release();
    }
    QTRY_VERIFY(!m_sheet->isRunning());
    QCOMPARE(m_pace->rests(), QList<std::chrono::milliseconds>(terms.size(), 300ms));

    // With two terms the texts would be the reading notice, "1/2: …", "2/2: …" and an empty string
    // that clears the status.
    QStringList expected{u"Rakip okunuyor…"_s};
    for (qsizetype i = 0; i < terms.size(); ++i)
        expected.append(u"%1/%2: %3"_s.arg(i + 1).arg(terms.size()).arg(terms[i]));
    expected.append(QString());
    QCOMPARE(statuses, expected);
    // Every row has the key 250 - 1 = 249, so all tie and the table keeps the order of the
    // searches.
    QCOMPARE(column(0), terms);
    QCOMPARE(column(1), QStringList(terms.size(), u"#1"_s));
    QCOMPARE(column(2), QStringList(terms.size(), u"200+"_s));
    QCOMPARE(column(3), QStringList(terms.size(), u"Fırsat"_s));
    const QList<ReceivedRequest> searches = m_server->requestsTo(u"/search"_s);
    QCOMPARE(searches.size(), terms.size());
    QCOMPARE(searches.first().query.queryItemValue(u"limit"_s), u"200"_s);

    m_server->on(u"/search"_s, 200, searchIds({ownApp}));
    m_sheet->trackAll();
    QTRY_COMPARE(m_fixture.store().visibleKeywords().size(), terms.size());
    for (qsizetype i = 0; i < terms.size(); ++i)
        QCOMPARE(m_fixture.store().visibleKeywords()[i].term, terms[i]);
    QTRY_COMPARE(column(4), QStringList(terms.size(), u"Takipte"_s));
}

void TestGapSheet::failedLookupAndSearch()
{
    // No record: the tracked name stands in; every search fails.
    m_server->on(u"/lookup"_s, FakeResponse{200, {}, {}, 0, true});
    // The fifth value makes the request fail. A sixth one, used in closingMidRunWritesNothing(),
    // holds the answer until the server releases it.
    m_server->on(u"/search"_s, FakeResponse{200, {}, {}, 0, true});
    AppData data = tracking({});
    // apps[1] is forestApp, the preselected rival, so its tracked name becomes the source of the
    // terms when the lookup gives none.
    data.apps[1].name = u"Calm"_s;
    open(data);
    m_sheet->run();
    QTRY_VERIFY(!m_sheet->isRunning());
    QCOMPARE(column(0), StoreAPI::candidateTerms(u"Calm"_s, std::nullopt, 20));
    QCOMPARE(column(1), QStringList{u"200+"_s});
    QCOMPARE(column(2), QStringList{u"200+"_s});
    QCOMPARE(column(3), QStringList{u"-"_s});
    // A failed search still leaves a row. With both ranks missing its key is 0, hence the dash.
    QCOMPARE(m_sheet->rows().first(), (Row{u"calm"_s, absent, absent}));
}

void TestGapSheet::closingMidRunWritesNothing()
{
    m_server->on(u"/lookup"_s, 200, rivalRecord());
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({forestApp}), {}, 0, false, true});
    open(tracking({}));
    QSignalSpy rows(m_sheet.get(), &GapSheet::rowsChanged);
    m_sheet->run();
    // The sheet is destroyed while its first search is at the server. The late answer must lead to
    // no second search, no rest and no keyword.
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_sheet.reset();
    m_server->release();
    settle();
    QCOMPARE(m_server->requestsTo(u"/search"_s).size(), 1);
    QVERIFY(m_pace->rests().isEmpty());
    QVERIFY(m_fixture.store().visibleKeywords().isEmpty());
}

void TestGapSheet::trackedTermsShowTakipte()
{
    m_server->on(u"/lookup"_s, 200, rivalRecord());
    m_server->on(u"/search"_s, 200, searchIds({ownApp, forestApp}));
    open(tracking({keyword(u"sleep"_s, {1})}));
    m_sheet->run();
    QTRY_VERIFY(!m_sheet->isRunning());
    const QStringList terms = column(0);
    const QStringList cells = column(4);
    for (qsizetype i = 0; i < terms.size(); ++i)
        QCOMPARE(cells[i], terms[i] == u"sleep"_s ? u"Takipte"_s : QString());
    QCOMPARE(column(3), QStringList(terms.size(), u"Öndesin"_s));
    auto *table = m_sheet->findChild<QTableWidget *>(u"gapTable"_s);
    // Picks a row other than the one for "sleep". An untracked row has an empty item text and a
    // button as cell widget; after the click the text takes over.
    const int other = terms.indexOf(u"sleep"_s) == 0 ? 1 : 0;
    auto *track = qobject_cast<QPushButton *>(table->cellWidget(other, 4));
    QVERIFY(track);
    track->click();
    QTRY_COMPARE(column(4)[other], u"Takipte"_s);
}

QTEST_MAIN(TestGapSheet)
#include "tst_gap_sheet.moc"
