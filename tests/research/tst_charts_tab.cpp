#include "research/charts_tab.h"

#include "core/data_file.h"
#include "core/paths.h"
#include "research_fixture.h"
#include "support/settle.h"
#include "ui/stat_card.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 otherId = 200;
} // namespace

class TestChartsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkReplacesTodayForOneCountry();
    void statsFromTheLatestPoint();
    void appChangeEndsTheAutomaticCheck();
    void buttonCheckHoldsTheAutomaticOneBack();
};

void TestChartsTab::checkReplacesTodayForOneCountry()
{
    ResearchFixture fixture;
    QJsonObject record = storeRow(ownId, u"Own"_s, 10);
    record.insert(u"primaryGenreName"_s, u"Health"_s);
    fixture.server().on(u"/lookup"_s, 200, answer({record}));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    const Date today = Date::now();
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {ownId, {ChartPoint{today, u"us"_s, u"Old"_s, 5, 50}, ChartPoint{today, u"gb"_s, u"Old"_s, 7, 70}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    // A point exists for this app and country: nothing is checked by itself.
    settle();
    QVERIFY(fixture.server().requests().isEmpty());
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"#5"_s);

    tab.check();
    QVERIFY(tab.loading());
    QTRY_VERIFY(!tab.loading());
    const QList<ChartPoint> points = store.data().charts->value(ownId);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.first().country, u"gb"_s);
    QCOMPARE(points.first().categoryRank, 7);
    QCOMPARE(points.last().country, u"us"_s);
    QCOMPARE(points.last().genre, u"Health"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->title(), u"Kategori · Health"_s);
    // Saved to the data file.
    store.flush();
    QFile file(Paths::localDataDir() + u'/' + QString::fromLatin1(Paths::dataFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<AppData> saved =
        DataFile::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    QVERIFY(saved);
    QCOMPARE(saved->charts->value(ownId).last().genre, u"Health"_s);
}

void TestChartsTab::statsFromTheLatestPoint()
{
    ResearchFixture fixture;
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    const Date today = Date::now();
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {ownId,
         {ChartPoint{Date{today.seconds - 86400}, u"us"_s, u"Health"_s, 4, std::nullopt},
          ChartPoint{today, u"us"_s, u"Health"_s, std::nullopt, 120}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"200+"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"overallCard"_s)->value(), u"#120"_s);
    // The older position is still drawn.
    QVERIFY(tab.findChild<QWidget *>(u"rankChart"_s));
    // Another country without points checks by itself.
    store.setCountry(u"de"_s);
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 1);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).first().query.queryItemValue(u"country"_s), u"de"_s);
    QTRY_VERIFY(!tab.loading());
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"200+"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"lastCheckCard"_s)->value(), u"-"_s);
}

// The automatic check is keyed on the app and country: another key ends it and checks anew.
void TestChartsTab::appChangeEndsTheAutomaticCheck()
{
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(ownId, u"Own"_s, 10)}), {}, 0, false};
    held.held = true;
    fixture.server().on(u"/lookup"_s, held);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(otherId, u"Other"_s)};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setSelectedAppId(otherId);
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 2);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).last().query.queryItemValue(u"id"_s),
             QString::number(otherId));
    fixture.server().release();
    QTRY_VERIFY(!tab.loading());
    QVERIFY(store.data().charts);
    QVERIFY(!store.data().charts->contains(ownId));
    QCOMPARE(store.data().charts->value(otherId).size(), 1);
}

// A check from the button holds the automatic check of a new key back until it is done.
void TestChartsTab::buttonCheckHoldsTheAutomaticOneBack()
{
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(ownId, u"Own"_s, 10)}), {}, 0, false};
    held.held = true;
    fixture.server().on(u"/lookup"_s, held);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(otherId, u"Other"_s)};
    data.charts =
        QMap<qint64, QList<ChartPoint>>{{ownId, {ChartPoint{Date::now(), u"us"_s, u"Health"_s, 5, 50}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    tab.findChild<QPushButton *>(u"checkButton"_s)->click();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setSelectedAppId(otherId);
    settle();
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 1);
    QVERIFY(tab.loading());
    fixture.server().release();
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 2);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).last().query.queryItemValue(u"id"_s),
             QString::number(otherId));
    fixture.server().release();
    QTRY_VERIFY(!tab.loading());
    QCOMPARE(store.data().charts->value(otherId).size(), 1);
}

QTEST_MAIN(TestChartsTab)
#include "tst_charts_tab.moc"
