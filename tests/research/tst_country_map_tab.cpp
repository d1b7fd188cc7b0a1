/*
 * Drives CountryMapTab through whole and interrupted scans, in which a term is searched in one
 * country after another with a rest after each search. ManualPace stands in for the clock: a rest
 * lasts until the test calls release(), so a test can stop the scan at an exact point and count
 * what follows. Results arrive as rows, which are scored, sorted and shown as tiles with a button
 * to track the term. Apart from noNetwork(), the tests that scan get their answers from the
 * fixture's fake server.
 */
#include "research/country_map_tab.h"

#include "core/countries.h"
#include "core/l10n.h"
#include "research_fixture.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "ui/clamped_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Row = CountryMapTab::Row;

namespace {
constexpr qint64 ownId = 100;

AppData oneApp()
{
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    return data;
}

// Whether the country's tile reads "Takipte" instead of offering to track.
bool showsTracked(const CountryMapTab &tab, const QString &country)
{
    // Uses isHidden(), which reports what the tile itself was told, because the tab is never shown
    // and isVisible() would be false throughout. A country without a tile gives false too, so a
    // negative check alone does not prove that the tile exists.
    for (const QWidget *tile : tab.findChildren<QWidget *>(u"countryTile"_s)) {
        if (tile->property("country").toString() == country)
            return !tile->findChild<QLabel *>(u"trackedLabel"_s)->isHidden() &&
                   tile->findChild<QPushButton *>(u"trackButton"_s)->isHidden();
    }
    return false;
}
} // namespace

class TestCountryMapTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A stopped scan unwinds on the next turn of the event loop; each test lets it, so none is left
    // suspended when the program ends.
    void cleanup() { settle(); }
    void score_data();
    void score();
    void sortKeepsStorefrontOrder();
    void noNetwork();
    void stopDuringTheRest();
    void stopWithSearchInFlight();
    void trackRestoresCountry();
    void trackedFollowsTheField();
    void emptyTermStartsNothing();
    void longNameEndsInEllipsis();

private:
    // Used by noNetwork() alone; the other tests take their services from a ResearchFixture.
    FakeServices m_services;
};

void TestCountryMapTab::score_data()
{
    QTest::addColumn<qint64>("popularity");
    QTest::addColumn<qint64>("difficulty");
    QTest::addColumn<std::optional<qint64>>("rank");
    QTest::addColumn<qint64>("score");
    // The rows fit popularity × (100 − difficulty) / 100, times 1.2, or times 0.4 when the app
    // already ranks 1 to 10. Here 50 × 0.8 = 40, which gives 48 without a rank and 16 at rank 1.
    QTest::newRow("no rank") << qint64(50) << qint64(20) << std::optional<qint64>() << qint64(48);
    QTest::newRow("rank 1") << qint64(50) << qint64(20) << std::optional<qint64>(1) << qint64(16);
    QTest::newRow("rank 10") << qint64(50) << qint64(20) << std::optional<qint64>(10) << qint64(16);
    QTest::newRow("rank 11") << qint64(50) << qint64(20) << std::optional<qint64>(11) << qint64(48);
    // 45 × 0.9 × 1.2 is 48.6, and the fraction is dropped rather than rounded.
    QTest::newRow("truncated") << qint64(45) << qint64(10) << std::optional<qint64>() << qint64(48);
    // 90 × 1.2 would be 108. The last row goes below zero in the same way, as its difficulty is
    // above 100.
    QTest::newRow("clamped at 100") << qint64(90) << qint64(0) << std::optional<qint64>() << qint64(100);
    QTest::newRow("hardest") << qint64(100) << qint64(100) << std::optional<qint64>() << qint64(0);
    QTest::newRow("clamped at 0") << qint64(50) << qint64(120) << std::optional<qint64>() << qint64(0);
}

void TestCountryMapTab::score()
{
    QFETCH(qint64, popularity);
    QFETCH(qint64, difficulty);
    QFETCH(std::optional<qint64>, rank);
    QFETCH(qint64, score);
    // The extra brackets keep the commas inside the braces from being read as further arguments of
    // the macro.
    QCOMPARE((Row{u"us"_s, rank, difficulty, popularity}.score()), score);
}

void TestCountryMapTab::sortKeepsStorefrontOrder()
{
    // Scores are 18, 60 and 18. The two equal ones must keep their given order, us before gb, so
    // the sort has to be stable.
    const QList<Row> rows{{u"us"_s, {}, 0, 15}, {u"tr"_s, {}, 0, 50}, {u"gb"_s, {}, 0, 15}};
    QStringList order;
    for (const Row &row : CountryMapTab::sorted(rows))
        order.append(row.country);
    QCOMPARE(order, (QStringList{u"tr"_s, u"us"_s, u"gb"_s}));
    // Even a score of 0 keeps a faint tint, and 100 stays well short of full colour.
    QCOMPARE(CountryMapTab::tint(0), 0.06);
    QCOMPARE(CountryMapTab::tint(100), 0.56);
}

void TestCountryMapTab::noNetwork()
{
    // The test's hosts point at a closed port: every search fails.
    ManualPace pace;
    // Ends each rest from the event loop, so 52 rests do not cost 200 ms each. Queued, the release
    // runs only after the code that emitted the signal has returned.
    connect(&pace, &ManualPace::resting, &pace, &ManualPace::release, Qt::QueuedConnection);
    TempHome home;
    writeDataFile(oneApp());
    Store store(home.preferences());
    store.setSelectedAppId(ownId);
    const Net net{m_services.client(), &pace};
    TrackerFixture tracker(store, net);
    CountryMapTab tab(store, net, tracker.tracker.onboarding());
    auto *term = tab.findChild<QLineEdit *>(u"termInput"_s);
    term->setText(u"sleep"_s);
    // Set up before the scan starts, so that the signal cannot be missed.
    QSignalSpy finished(tab.findChild<CountryScan *>(), &CountryScan::finished);
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY(tab.running());
    // Return during the scan does not start another.
    QTest::keyClick(term, Qt::Key_Return);
    // 52 refused connections; a loaded machine may take a while over them.
    QVERIFY(finished.wait(60000));
    QVERIFY(!tab.running());
    // One search per country; a second scan started by the second Return would show up in these
    // counts or in the rests below.
    QCOMPARE(tab.done(), 52);
    QCOMPARE(tab.rows().size(), 52);
    QStringList order;
    for (const Row &row : CountryMapTab::sorted(tab.rows())) {
        // A failed search still gives a row, without a rank and with the lowest figures: 15 × 1.2
        // = 18. All scores being equal, the sorted order must be that of countries().
        QCOMPARE(row.score(), 18);
        QCOMPARE(row.rank, std::nullopt);
        order.append(row.country);
    }
    QStringList codes;
    for (const Country &country : countries())
        codes.append(country.code);
    QCOMPARE(order, codes);
    // A failed search is followed by the rest like any other.
    QCOMPARE(pace.rests(), QList<std::chrono::milliseconds>(52, std::chrono::milliseconds(200)));
}

void TestCountryMapTab::stopDuringTheRest()
{
    ManualPace pace;
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10)}));
    Store &store = fixture.start(oneApp(), ownId);
    // Has to come before fixture.net(), which copies the pointer into the Net for the tab. The
    // tracker was built in start() and took its Net earlier, so it does not rest at this pace.
    fixture.setPace(&pace);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QLineEdit *>(u"termInput"_s)->setText(u"sleep"_s);
    tab.scan();
    // Each search is followed by its rest; the next search waits for the rest to end.
    QTRY_COMPARE(pace.waiting(), 1);
    settle();
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
    // Ends the first rest, which lets the second search run and brings the scan to its second
    // rest.
    pace.release();
    QTRY_COMPARE(tab.done(), 2);
    QTRY_COMPARE(pace.waiting(), 1);
    tab.stop();
    settle();
    // The stopped scan has left its rest without being released. The release that follows must
    // wake nothing, so the count of searches stays at two.
    QCOMPARE(pace.waiting(), 0);
    pace.release();
    settle();
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 2);
    QCOMPARE(tab.done(), 2);
    QCOMPARE(pace.rests(), QList<std::chrono::milliseconds>(2, std::chrono::milliseconds(200)));
}

void TestCountryMapTab::stopWithSearchInFlight()
{
    ManualPace pace;
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(ownId, u"Own"_s, 10)}), {}, 0, false};
    // Holds the first search open, so the stop falls between request and answer rather than into a
    // rest.
    held.held = true;
    fixture.server().on(u"/search"_s, held);
    Store &store = fixture.start(oneApp(), ownId);
    fixture.setPace(&pace);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QLineEdit *>(u"termInput"_s)->setText(u"sleep"_s);
    auto *button = tab.findChild<QPushButton *>(u"scanButton"_s);
    button->click();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    QCOMPARE(button->text(), tx("Durdur"));
    // The same button stops the scan while it runs. running() turns false at once, without waiting
    // for the open search.
    button->click();
    QVERIFY(!tab.running());
    QCOMPARE(button->text(), tx("Tara"));
    // The search in flight still gets its tile; nothing follows it.
    fixture.server().release();
    QTRY_COMPARE(tab.rows().size(), 1);
    // Would end a rest and let the next search go, had the stopped scan begun one.
    pace.release();
    settle();
    QCOMPARE(tab.done(), 1);
    // The only row in the answer is the selected app, hence rank 1.
    QCOMPARE(tab.rows().first().rank, 1);
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
    QCOMPARE(pace.waiting(), 0);
}

void TestCountryMapTab::trackRestoresCountry()
{
    ManualPace pace;
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10)}));
    Store &store = fixture.start(oneApp(), ownId);
    fixture.setPace(&pace);
    // Differs from us, the country of the first tile, so a change made by tracking can be told
    // from the country set here.
    store.setCountry(u"de"_s);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QLineEdit *>(u"termInput"_s)->setText(u"Sleep"_s);
    tab.findChild<QPushButton *>(u"scanButton"_s)->click();
    QTRY_VERIFY(!tab.rows().isEmpty());
    tab.stop();
    QTRY_VERIFY(tab.findChild<QPushButton *>(u"trackButton"_s));
    tab.findChild<QPushButton *>(u"trackButton"_s)->click();
    // Changes the country while tracking is still under way. The keyword must still be stored for
    // us, the tile's country, and the store must return to de, the country from before the click.
    store.setCountry(u"fr"_s);
    QTRY_COMPARE(store.data().keywords.size(), 1);
    QCOMPARE(store.data().keywords.first().country, u"us"_s);
    QCOMPARE(store.data().keywords.first().term, u"sleep"_s);
    QTRY_COMPARE(store.country(), u"de"_s);
    QTRY_VERIFY(showsTracked(tab, u"us"_s));
}

void TestCountryMapTab::trackedFollowsTheField()
{
    ManualPace pace;
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10)}));
    AppData data = oneApp();
    data.keywords = {trackedKeyword(ownId, u"sleep"_s, u"us"_s)};
    Store &store = fixture.start(data, ownId);
    fixture.setPace(&pace);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    auto *term = tab.findChild<QLineEdit *>(u"termInput"_s);
    // Scans a term other than the tracked one. The tile for us must then follow the field's text
    // without another scan.
    term->setText(u"noise"_s);
    tab.scan();
    QTRY_VERIFY(!tab.rows().isEmpty());
    tab.stop();
    QVERIFY(!showsTracked(tab, u"us"_s));
    // The tiles of the scan compare with the field as it is now, lower-cased.
    term->setText(u"Sleep"_s);
    // Checked without waiting: the tiles are updated within setText() itself.
    QVERIFY(showsTracked(tab, u"us"_s));
    // Untrimmed: blanks in the field never match a stored keyword.
    term->setText(u"sleep "_s);
    QVERIFY(!showsTracked(tab, u"us"_s));
    term->setText(u"noise"_s);
    QVERIFY(!showsTracked(tab, u"us"_s));
}

void TestCountryMapTab::emptyTermStartsNothing()
{
    ResearchFixture fixture;
    Store &store = fixture.start(oneApp(), ownId);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    // The button and the Return key are separate ways to start, so both are tried with an empty
    // field.
    QVERIFY(!tab.findChild<QPushButton *>(u"scanButton"_s)->isEnabled());
    QTest::keyClick(tab.findChild<QLineEdit *>(u"termInput"_s), Qt::Key_Return);
    QVERIFY(!tab.running());
}

void TestCountryMapTab::longNameEndsInEllipsis()
{
    ManualPace pace;
    ResearchFixture fixture;
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s, 10)}));
    Store &store = fixture.start(oneApp(), ownId);
    fixture.setPace(&pace);
    CountryMapTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QLineEdit *>(u"termInput"_s)->setText(u"sleep"_s);
    tab.scan();
    QTRY_VERIFY(!tab.rows().isEmpty());
    tab.stop();
    // Waits for the widget, as a row may be there before its tile is built.
    QTRY_VERIFY(tab.findChild<ClampedLabel *>(u"countryName"_s));
    const auto *name = tab.findChild<ClampedLabel *>(u"countryName"_s);
    QCOMPARE(name->text(), countryName(u"us"_s));
    // Sixty pixels are too narrow for the name. The cut affects only the laid-out line, which ends
    // in the single character U+2026; text() keeps the full name.
    const QStringList lines = name->linesFor(60);
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().endsWith(QChar(0x2026)));
}

QTEST_MAIN(TestCountryMapTab)
#include "tst_country_map_tab.moc"
