/*
 * Checks ChartsTab in two respects: how stored chart points are drawn and summed up in cards, and
 * when a new check is sent. Points are put into AppData, handed to the Store by the fixture and
 * read by the tab; a finished check writes its point back to the Store, where the tests look for
 * it. A check starts by itself when the selected app and country have no point, or on request
 * through check() or the button. Tests that change the app during a check hold the server's
 * answers back, so that the order of events is fixed.
 */
#include "research/charts_tab.h"

#include "core/data_file.h"
#include "core/paths.h"
#include "research/category_chart.h"
#include "research_fixture.h"
#include "support/settle.h"
#include "ui/stat_card.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <ctime>
#include <limits>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<qint64>)

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 otherId = 200;

// A day's check, in the afternoon.
Date checkOn(QDate day)
{
    // Fifteen hours after midnight stays on the same day even when the clock changes: it reads
    // 16:00 on the spring day and 14:00 on the autumn one. A chart that used the time of the check
    // itself would miss the expected midnight.
    return Date::fromDateTime(day.startOfDay().addSecs(15 * 3600));
}

qreal midnightOf(QDate day)
{
    return qreal(day.startOfDay().toMSecsSinceEpoch());
}
} // namespace

class TestChartsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void chartStandsOnItsDays_data();
    void chartStandsOnItsDays();
    void checkReplacesTodayForOneCountry();
    void statsFromTheLatestPoint();
    void appChangeEndsTheAutomaticCheck();
    void buttonCheckHoldsTheAutomaticOneBack();
};

void TestChartsTab::initTestCase()
{
    // A zone with daylight saving: local midnights around its clock changes are 23 or 25 hours apart.
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again. This runs ahead of the data functions and tests, so the
    // local dates they compute fall in this zone.
    tzset();
}

void TestChartsTab::chartStandsOnItsDays_data()
{
    QTest::addColumn<QList<qint64>>("ranks");
    QTest::addColumn<QDate>("last");
    // A release on the newest day, or none.
    QTest::addColumn<bool>("release");
    QTest::newRow("1 day") << QList<qint64>{7} << QDate(2024, 3, 10) << false;
    QTest::newRow("2 days") << QList<qint64>{7, 9} << QDate(2024, 3, 10) << false;
    // The ten days run from 26 March to 4 April 2024 and include 31 March, which has only 23 hours
    // in this zone. Steps of 24 hours would leave the midnights from then on.
    QTest::newRow("10 days over a clock change")
        << QList<qint64>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QDate(2024, 4, 4) << false;
    QList<qint64> year;
    // Ranks cycle through 20 to 49, all of them valid positions. The days reach from 18 January
    // 2024 to 20 February 2025, over both clock changes and a new year.
    for (int day = 0; day < 400; ++day)
        year.append(20 + day % 30);
    QTest::newRow("400 days") << year << QDate(2025, 2, 20) << false;
    // Values no list holds, as a data file may hold them: left out, and the scale stays that of
    // real positions.
    QTest::newRow("positions no list holds")
        << QList<qint64>{std::numeric_limits<qint64>::max(), -5, 0, 201, 12, 14} << QDate(2024, 3, 10)
        << false;
    // Round brackets matter here: this is thirty entries of rank 5, while braces would give a list
    // of the two values 30 and 5.
    QTest::newRow("a release on the newest day, at the right edge")
        << QList<qint64>(30, 5) << QDate(2024, 3, 10) << true;
}

// Each position stands on the midnight of its day, above its day's label; no tick names a day
// without a point.
void TestChartsTab::chartStandsOnItsDays()
{
    QFETCH(QList<qint64>, ranks);
    QFETCH(QDate, last);
    QFETCH(bool, release);
    ResearchFixture fixture;
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    QList<ChartPoint> points;
    // The last rank falls on the day named last and the others on the days before it, oldest
    // first. With ten ranks, i = 0 gives last minus 9 days.
    for (qsizetype i = 0; i < ranks.size(); ++i)
        points.append(
            ChartPoint{checkOn(last.addDays(i - ranks.size() + 1)), u"us"_s, u"Health"_s, ranks[i], 50});
    data.charts = QMap<qint64, QList<ChartPoint>>{{ownId, points}};
    // Two snapshots with different versions on neighbouring days make the newer day a release. Its
    // rule then stands at the right edge, where a label starting at the rule has no room.
    if (release) {
        MetaSnapshot older, newer;
        older.date = checkOn(last.addDays(-1));
        older.version = u"2024.03.02"_s;
        newer.date = checkOn(last);
        newer.version = u"2024.03.10"_s;
        data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{ownId, {older, newer}}};
    }
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    // A fixed size and a window really shown give the chart a layout, which the label positions
    // below are measured in.
    tab.resize(640, 600);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *chart = tab.findChild<CategoryChart *>();
    QVERIFY(chart->isVisible());

    // Collects the points of every line series with this name, so a line drawn in several pieces
    // is compared as a whole. Other series in the chart are passed over.
    QMap<qreal, qreal> drawn;
    for (QAbstractSeries *series : chart->chart()->series()) {
        auto *line = qobject_cast<QLineSeries *>(series);
        if (line && line->name() == u"Sıra"_s) {
            for (const QPointF &point : line->points())
                drawn.insert(point.x(), point.y());
        }
    }
    QMap<qreal, qreal> expected;
    for (qsizetype i = 0; i < ranks.size(); ++i) {
        // Only 1 to 200 count as positions. Of the six ranks in the row with impossible values,
        // just 12 and 14 remain, on 9 and 10 March.
        if (ranks[i] >= 1 && ranks[i] <= 200)
            expected.insert(midnightOf(last.addDays(i - ranks.size() + 1)), qreal(ranks[i]));
    }
    // The keys are compared exactly. That works because both sides are whole milliseconds, which a
    // qreal holds without rounding at this size.
    QCOMPARE(drawn, expected);

    auto *dates = qobject_cast<QCategoryAxis *>(chart->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(dates);
    QVERIFY(!dates->isTitleVisible());
    const QStringList labels = dates->categoriesLabels();
    // The limit of seven labels also holds for 400 days, so the axis has to thin its ticks out.
    QVERIFY2(!labels.isEmpty() && labels.size() <= 7, qPrintable(labels.join(u", ")));
    const QLocale locale;
    for (const QString &label : labels) {
        // A category's end value is where its tick stands. It must be the very x of a drawn point,
        // not merely a moment on the same day.
        const qreal at = dates->endValue(label);
        const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(at)).date();
        QVERIFY2(drawn.contains(at), qPrintable(label));
        // The first of a month may carry month and year instead of day and month.
        QVERIFY2(label == locale.toString(day, u"d MMM"_s) ||
                     (day.day() == 1 && label == locale.toString(day, u"MMM yyyy"_s)),
                 qPrintable(label));
    }
    // Every day has its tick while there are few.
    if (expected.size() <= 7)
        QCOMPARE(labels.size(), expected.size());

    // Reversed, so that position 1 is at the top.
    auto *positions = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(positions->isReverse());
    QVERIFY(!positions->isTitleVisible());
    QVERIFY(positions->min() >= 1);
    // A stored rank such as the largest qint64 would break this bound if it reached the scale,
    // even with its point left undrawn.
    QVERIFY(positions->max() <= 2 * 200);
    for (qreal rank : std::as_const(drawn))
        QVERIFY(rank >= positions->min() && rank <= positions->max());

    // The release's label stands whole inside the chart: too long to start at its rule, it ends
    // there.
    QCOMPARE(chart->ruleLabels().size(), release ? 1 : 0);
    if (release) {
        QGraphicsSimpleTextItem *label = chart->ruleLabels().first();
        QCOMPARE(label->text(), u"v2024.03.10"_s);
        // Both sides must be in the same coordinates, so the label's own rectangle is mapped to
        // its parent first. The check is repeated because the layout may need another turn of the
        // event loop.
        QTRY_VERIFY(label->isVisible() &&
                    chart->chart()->rect().contains(label->mapRectToParent(label->boundingRect())));
        // Only x is used; the 5 is the rank drawn on that day and merely completes the point.
        const qreal rule = chart->chart()->mapToPosition(QPointF(midnightOf(last), 5)).x();
        QVERIFY(label->mapRectToParent(label->boundingRect()).right() <= rule);
    }
}

void TestChartsTab::checkReplacesTodayForOneCountry()
{
    ResearchFixture fixture;
    QJsonObject record = storeRow(ownId, u"Own"_s, 10);
    record.insert(u"primaryGenreName"_s, u"Health"_s);
    fixture.server().on(u"/lookup"_s, 200, answer({record}));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    const Date today = Date::now();
    // Both points are from today and differ in country. The genre "Old" tells them from the new
    // point, which takes "Health" from the lookup record.
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {ownId, {ChartPoint{today, u"us"_s, u"Old"_s, 5, 50}, ChartPoint{today, u"gb"_s, u"Old"_s, 7, 70}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    // A point exists for this app and country: nothing is checked by itself.
    settle();
    QVERIFY(fixture.server().requests().isEmpty());
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"#5"_s);

    // An explicit check runs although today's point exists, and loading() is true as soon as the
    // call returns.
    tab.check();
    QVERIFY(tab.loading());
    QTRY_VERIFY(!tab.loading());
    // Still two points: the old one for us is gone and the new one is appended, which moves gb to
    // the front. Replacing by day alone would have lost gb.
    const QList<ChartPoint> points = store.data().charts->value(ownId);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points.first().country, u"gb"_s);
    QCOMPARE(points.first().categoryRank, 7);
    QCOMPARE(points.last().country, u"us"_s);
    QCOMPARE(points.last().genre, u"Health"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->title(), u"Kategori · Health"_s);
    // Saved to the data file.
    store.flush();
    // Reads the file back through the decoder instead of asking the Store, whose memory would hold
    // the new point even if nothing had been written. The flush has to come first.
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
    // The newest point has no category rank while the one before has 4. The card must read "200+"
    // from the newest point and not fall back to #4.
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {ownId,
         {ChartPoint{Date{today.seconds - 86400}, u"us"_s, u"Health"_s, 4, std::nullopt},
          ChartPoint{today, u"us"_s, u"Health"_s, std::nullopt, 120}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"200+"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"overallCard"_s)->value(), u"#120"_s);
    // The older position is still drawn.
    QVERIFY(tab.findChild<CategoryChart *>()->isVisibleTo(&tab));
    // Another country without points checks by itself.
    store.setCountry(u"de"_s);
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 1);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).first().query.queryItemValue(u"country"_s), u"de"_s);
    QTRY_VERIFY(!tab.loading());
    // No answer for /lookup is set up in this test, and the check leaves no date behind. The
    // category card reads "200+" here too, so only the dash on the last-check card shows that
    // there is no point.
    QCOMPARE(tab.findChild<StatCard *>(u"categoryCard"_s)->value(), u"200+"_s);
    QCOMPARE(tab.findChild<StatCard *>(u"lastCheckCard"_s)->value(), u"-"_s);
}

// The automatic check is keyed on the app and country: another key ends it and checks anew.
void TestChartsTab::appChangeEndsTheAutomaticCheck()
{
    ResearchFixture fixture;
    FakeResponse held{200, answer({storeRow(ownId, u"Own"_s, 10)}), {}, 0, false};
    // Keeps each answer of this route back until release() is called.
    held.held = true;
    fixture.server().on(u"/lookup"_s, held);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(otherId, u"Other"_s)};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    // The first check must be waiting at the server before the app changes, or there would be no
    // running check to end.
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setSelectedAppId(otherId);
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 2);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).last().query.queryItemValue(u"id"_s),
             QString::number(otherId));
    // The answer to the ended check may arrive now as well; it must not leave a point under the
    // first app.
    fixture.server().release();
    QTRY_VERIFY(!tab.loading());
    QVERIFY(store.data().charts);
    QVERIFY(!store.data().charts->contains(ownId));
    // The answer's row carries the first app's id, yet the point is stored under the second: the
    // key comes from the app being checked, not from the row.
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
    // With a point in place for this app no automatic check starts, so the one request seen below
    // comes from the button.
    data.charts =
        QMap<qint64, QList<ChartPoint>>{{ownId, {ChartPoint{Date::now(), u"us"_s, u"Health"_s, 5, 50}}}};
    Store &store = fixture.start(data, ownId);
    ChartsTab tab(store, fixture.net(), fixture.tracker().chartCheck());
    tab.findChild<QPushButton *>(u"checkButton"_s)->click();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setSelectedAppId(otherId);
    // Gives an automatic check the chance to start, so that the count of one means it was held
    // back and not just late.
    settle();
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 1);
    QVERIFY(tab.loading());
    fixture.server().release();
    QTRY_COMPARE(fixture.server().requestsTo(u"/lookup"_s).size(), 2);
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).last().query.queryItemValue(u"id"_s),
             QString::number(otherId));
    // The route still holds its answers, so the second check needs a release of its own.
    fixture.server().release();
    QTRY_VERIFY(!tab.loading());
    QCOMPARE(store.data().charts->value(otherId).size(), 1);
}

QTEST_MAIN(TestChartsTab)
#include "tst_charts_tab.moc"
