#include "research/release_cadence_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "support/manual_pace.h"
#include "support/settle.h"
#include "ui/ds.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Row = ReleaseCadenceTab::Row;

namespace {
constexpr double day = 86400;

MetaSnapshot snapshot(double days, std::optional<QString> version)
{
    MetaSnapshot s;
    s.date = Date{days * day};
    s.name = u"App"_s;
    s.version = std::move(version);
    return s;
}

Row row(qint64 id, std::optional<qint64> days)
{
    Row r;
    r.id = id;
    r.lastDays = days;
    return r;
}
} // namespace

class TestReleaseCadenceTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionChangesAndGap();
    void sortAndColours();
    void failedLookupUsesStoredData();
    void overtakenBuildNeverPublishes();
};

void TestReleaseCadenceTab::versionChangesAndGap()
{
    const QList<Date> seen = ReleaseCadenceLoad::versionChanges(
        {snapshot(0, u"1.0"_s), snapshot(1, u"1.0"_s), snapshot(10, u"1.1"_s), snapshot(11, u"1.1"_s),
         snapshot(40, u"1.2"_s)});
    QCOMPARE(seen, (QList<Date>{Date{10 * day}, Date{40 * day}}));
    QCOMPARE(ReleaseCadenceTab::averageGap(seen), 30);
    QCOMPARE(ReleaseCadenceTab::averageGap({Date{0}, Date{10 * day}, Date{25 * day}}), 12);
    QCOMPARE(ReleaseCadenceTab::averageGap({Date{0}}), 0);
    // Losing the version and getting it back are two changes.
    QCOMPARE(ReleaseCadenceLoad::versionChanges(
                 {snapshot(0, u"2.0"_s), snapshot(1, std::nullopt), snapshot(2, u"2.0"_s)})
                 .size(),
             2);
}

void TestReleaseCadenceTab::sortAndColours()
{
    QList<qint64> order;
    for (const Row &r : ReleaseCadenceTab::sorted({row(1, 40), row(2, std::nullopt), row(3, 3)}))
        order.append(r.id);
    QCOMPARE(order, (QList<qint64>{3, 1, 2}));
    QCOMPARE(ReleaseCadenceTab::lastReleaseText(0, QDateTime::currentDateTime()), tx("Bugün"));
    QCOMPARE(ReleaseCadenceTab::lastReleaseText(std::nullopt, QDateTime::currentDateTime()), u"-"_s);
    QCOMPARE(ReleaseCadenceTab::lastReleaseColor(0), DS::up());
    QCOMPARE(ReleaseCadenceTab::lastReleaseColor(14), DS::up());
    QCOMPARE(ReleaseCadenceTab::lastReleaseColor(15), QColor(255, 149, 0));
    QCOMPARE(ReleaseCadenceTab::lastReleaseColor(90), QColor(255, 149, 0));
    QCOMPARE(ReleaseCadenceTab::lastReleaseColor(91), DS::secondary());
}

void TestReleaseCadenceTab::failedLookupUsesStoredData()
{
    ResearchFixture fixture;
    QJsonObject record = storeRow(200, u"Looked up"_s);
    record.insert(u"version"_s, u"3.1"_s);
    record.insert(u"releaseNotes"_s, u"Fixes"_s);
    record.insert(u"currentVersionReleaseDate"_s,
                  QDateTime::currentDateTimeUtc().addDays(-3).toString(Qt::ISODate));
    fixture.server().on(u"/lookup"_s, 200, answer({record}));
    AppData data;
    data.apps = {trackedApp(100, u"Stored"_s), trackedApp(200, u"Rival"_s), trackedApp(300, u"Third"_s)};
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{300, {snapshot(0, u"1.0"_s), snapshot(5, u"1.1"_s)}}};
    Store &store = fixture.start(data, 100);
    // Only the rival's lookup answers with its own record; the others fail to match.
    fixture.server().onSequence(u"/lookup"_s, {FakeResponse{500, "<html></html>", {}, 0, false},
                                               FakeResponse{200, answer({record}), {}, 0, false},
                                               FakeResponse{200, answer({}), {}, 0, false}});
    ReleaseCadenceTab tab(store, fixture.net());
    QTRY_COMPARE(tab.rows().size(), 3);
    const QList<Row> rows = tab.rows();
    QCOMPARE(rows[0].name, u"Stored"_s);
    QCOMPARE(rows[0].version, u"?"_s);
    QCOMPARE(rows[0].lastDays, std::nullopt);
    QCOMPARE(rows[1].version, u"3.1"_s);
    QCOMPARE(rows[1].lastDays, 3);
    QCOMPARE(rows[1].notes, u"Fixes"_s);
    QCOMPARE(rows[2].version, u"1.1"_s);
    QCOMPARE(rows[2].seen.size(), 1);
    QList<qint64> shown;
    for (QWidget *card : tab.findChildren<QWidget *>(u"cadenceCard"_s))
        shown.append(card->isVisibleTo(&tab));
    QCOMPARE(shown.size(), 3);
}

// A country change ends the build under way: its late answer never publishes, and it looks up no
// further app, so one build's lookups go out at a time.
void TestReleaseCadenceTab::overtakenBuildNeverPublishes()
{
    ManualPace pace;
    ResearchFixture fixture;
    QJsonObject slow = storeRow(100, u"Own"_s);
    slow.insert(u"version"_s, u"old"_s);
    QJsonObject quick = storeRow(100, u"Own"_s);
    quick.insert(u"version"_s, u"new"_s);
    fixture.server().onSequence(u"/lookup"_s, {FakeResponse{200, answer({slow}), {}, 0, false},
                                               FakeResponse{200, answer({quick}), {}, 0, false}});
    fixture.server().setHolding(true);
    AppData data;
    data.apps = {trackedApp(100, u"Own"_s), trackedApp(200, u"Rival"_s)};
    Store &store = fixture.start(data, 100);
    fixture.setPace(&pace);
    ReleaseCadenceTab tab(store, fixture.net());
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setCountry(u"de"_s);
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 2);
    // Whatever waits is answered, the first build's lookup included, until the newer build is done.
    QVERIFY(QTest::qWaitFor([&] {
        fixture.server().release();
        return tab.rows().size() == 2;
    }));
    settle();
    QCOMPARE(tab.rows().first().version, u"new"_s);
    QCOMPARE(tab.rows().last().version, u"new"_s);
    QStringList asked;
    for (const ReceivedRequest &request : fixture.server().requestsTo(u"/lookup"_s))
        asked.append(request.query.queryItemValue(u"id"_s) + u'/' +
                     request.query.queryItemValue(u"country"_s));
    QCOMPARE(asked, (QStringList{u"100/us"_s, u"100/de"_s, u"200/de"_s}));
    // One lookup after another, with no rest between them.
    QVERIFY(pace.rests().isEmpty());
}

QTEST_MAIN(TestReleaseCadenceTab)
#include "tst_release_cadence_tab.moc"
