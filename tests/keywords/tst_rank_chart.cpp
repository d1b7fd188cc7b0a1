#include "keywords/rank_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>

#include <cmath>
#include <ctime>
#include <limits>

using namespace Zarvel;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<qint64>)
Q_DECLARE_METATYPE(QList<int>)

class TestRankChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dateTicksFallOnWholeDays_data();
    void dateTicksFallOnWholeDays();
    void versionLineIsDrawnAtItsDay_data();
    void versionLineIsDrawnAtItsDay();
    void rankTicksAreWhole_data();
    void rankTicksAreWhole();
    void versionLabelsStayWholeAndApart_data();
    void versionLabelsStayWholeAndApart();
};

namespace {
// Afternoon of a day some days back: a version is found at the time of the day's check.
Date afternoon(int daysAgo)
{
    return Date::fromDateTime(QDate::currentDate().addDays(-daysAgo).startOfDay().addSecs(15 * 3600));
}

// Orange, also where a line between two pixel columns is blended with the background.
bool isOrange(QRgb pixel)
{
    return qRed(pixel) - qBlue(pixel) > 60 && qRed(pixel) > qGreen(pixel) && qGreen(pixel) > qBlue(pixel);
}

// The columns of the plot area in which the drawing holds orange pixels.
QList<int> orangeColumns(const QImage &image, const QRect &plot)
{
    QList<int> columns;
    for (int x = plot.left(); x <= plot.right(); ++x) {
        int count = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            count += isOrange(image.pixel(x, y)) ? 1 : 0;
        // A dashed rule fills about four of every seven pixels of its height.
        if (count > plot.height() / 3)
            columns.append(x);
    }
    return columns;
}
} // namespace

void TestRankChart::initTestCase()
{
    // A zone with daylight saving: local midnights around its clock changes are 23 or 25 hours apart.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCOMPARE(QDate(2024, 3, 31).startOfDay().secsTo(QDate(2024, 4, 1).startOfDay()), 23 * 3600);
}

void TestRankChart::dateTicksFallOnWholeDays_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("last");
    // Daily checks in the afternoon; each history spans a clock change.
    QTest::newRow("3 days") << 3 << QDate(2024, 4, 1);
    QTest::newRow("4 days") << 4 << QDate(2024, 10, 28);
    QTest::newRow("31 days") << 31 << QDate(2024, 4, 10);
    QTest::newRow("365 days") << 365 << QDate(2024, 12, 31);
    // No history and no versions: the day the chart is opened, not 1 January 1970.
    QTest::newRow("no history") << 0 << QDate(2024, 3, 31);
}

void TestRankChart::dateTicksFallOnWholeDays()
{
    QFETCH(int, days);
    QFETCH(QDate, last);
    QList<RankChart::Point> points;
    for (int i = days - 1; i >= 0; --i)
        points.append({Date::fromDateTime(last.addDays(-i).startOfDay().addSecs(15 * 3600)), 10 + i % 7});
    RankChart chart;
    chart.setData(points, {}, Date::fromDateTime(last.startOfDay().addSecs(15 * 3600)));
    auto *axis = qobject_cast<QCategoryAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    const QStringList labels = axis->categoriesLabels();
    QVERIFY2(labels.size() >= 2 && labels.size() <= 7, qPrintable(labels.join(u", ")));
    const QLocale locale;
    QList<QDate> ticks;
    for (const QString &label : labels) {
        const qreal at = axis->endValue(label);
        QVERIFY(at >= axis->min() && at <= axis->max());
        const QDateTime tick = QDateTime::fromMSecsSinceEpoch(qint64(at));
        QCOMPARE(tick, tick.date().startOfDay());
        // The label names the tick's own day, or its month when the ticks are months apart.
        QVERIFY2(label == locale.toString(tick.date(), u"d MMM"_s) ||
                     (tick.date().day() == 1 && label == locale.toString(tick.date(), u"MMM yyyy"_s)),
                 qPrintable(label));
        ticks.append(tick.date());
    }
    // One calendar step throughout: so many days, or so many months from a first of the month.
    QSet<qint64> dayGaps, monthGaps;
    for (qsizetype i = 1; i < ticks.size(); ++i) {
        dayGaps.insert(ticks[i - 1].daysTo(ticks[i]));
        monthGaps.insert((ticks[i].year() - ticks[i - 1].year()) * 12 + ticks[i].month() -
                         ticks[i - 1].month());
    }
    QVERIFY(dayGaps.size() == 1 || monthGaps.size() == 1);
    // Daily ticks start on the first day drawn, never on one before it.
    if (dayGaps == QSet<qint64>{1})
        QCOMPARE(ticks.first(), last.addDays(-std::max(days - 1, 0)));
}

void TestRankChart::versionLineIsDrawnAtItsDay_data()
{
    QTest::addColumn<int>("ruleDay");
    QTest::newRow("at the oldest point") << 3;
    QTest::newRow("between points") << 1;
}

void TestRankChart::versionLineIsDrawnAtItsDay()
{
    QFETCH(int, ruleDay);
    RankChart chart;
    chart.resize(600, 180);
    chart.setData({{afternoon(3), 20}, {afternoon(2), 14}, {afternoon(1), 9}, {afternoon(0), 11}},
                  {{afternoon(ruleDay), u"v2.0"_s, true}}, afternoon(0));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTRY_VERIFY(chart.chart()->plotArea().width() > 100);
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = image.width() / qreal(chart.width());
    const QRectF plotArea = chart.chart()->plotArea();
    const QRect plot(QPoint(std::ceil(plotArea.left() * scale), std::ceil(plotArea.top() * scale)),
                     QPoint(std::floor(plotArea.right() * scale), std::floor(plotArea.bottom() * scale)));

    // One orange rule, drawn where the start of its day lies on the time axis.
    const QList<int> columns = orangeColumns(image, plot);
    QVERIFY2(!columns.isEmpty(), "no version line in the plot");
    QVERIFY(columns.last() - columns.first() <= 2 * scale);
    const qreal start = qreal(afternoon(ruleDay).startOfDay().toDateTime().toMSecsSinceEpoch());
    const qreal expected = chart.chart()->mapToPosition(QPointF(start, 10)).x() * scale;
    QVERIFY2(std::abs((columns.first() + columns.last()) / 2.0 - expected) <= 1.5 * scale,
             qPrintable(u"drawn at %1, the day starts at %2"_s.arg(columns.first()).arg(expected)));
}

void TestRankChart::rankTicksAreWhole_data()
{
    QTest::addColumn<QList<qint64>>("ranks");
    QTest::newRow("one point") << QList<qint64>{7};
    QTest::newRow("a narrow band") << QList<qint64>{21, 23, 22};
    QTest::newRow("a wide band") << QList<qint64>{3, 150};
    QTest::newRow("unranked at 201") << QList<qint64>{1, 201};
    QTest::newRow("no points") << QList<qint64>{};
    // Values no search gives, as a data file may hold them: drawn as unranked, and the scale
    // stays that of real ranks.
    QTest::newRow("ranks no search gives")
        << QList<qint64>{std::numeric_limits<qint64>::max(), -5, 0, std::numeric_limits<qint64>::min(), 12};
}

void TestRankChart::rankTicksAreWhole()
{
    QFETCH(QList<qint64>, ranks);
    QList<RankChart::Point> points;
    for (qsizetype i = 0; i < ranks.size(); ++i)
        points.append({afternoon(int(ranks.size() - i)), ranks[i]});
    RankChart chart;
    chart.setData(points, {}, afternoon(0));
    auto *axis = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(axis);
    QVERIFY(axis->isReverse());
    QCOMPARE(axis->tickType(), QValueAxis::TicksDynamic);
    const qreal step = axis->tickInterval();
    QVERIFY(step >= 1);
    QCOMPARE(step, std::round(step));
    QCOMPARE(axis->tickAnchor(), std::round(axis->tickAnchor()));
    QCOMPARE(axis->min(), std::round(axis->min()));
    QVERIFY(axis->min() >= 1);
    // Every tick is a whole rank, and there are enough of them to read the scale.
    int ticks = 0;
    for (qreal tick = std::ceil((axis->min() - axis->tickAnchor()) / step) * step + axis->tickAnchor();
         tick <= axis->max(); tick += step)
        ++ticks;
    QVERIFY2(ticks >= 2 && ticks <= 6, qPrintable(QString::number(ticks)));
    QVERIFY(axis->max() <= 2 * RankChart::unrankedRank);
    for (qint64 rank : ranks) {
        if (rank >= 1 && rank <= RankChart::unrankedRank)
            QVERIFY(rank >= axis->min() && rank <= axis->max());
    }
    for (QAbstractSeries *series : chart.chart()->series()) {
        for (const QPointF &point : static_cast<QXYSeries *>(series)->points())
            QVERIFY(point.y() >= axis->min() && point.y() <= axis->max());
    }
}

void TestRankChart::versionLabelsStayWholeAndApart_data()
{
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<int>("shown");
    QTest::newRow("a release today, at the right edge") << QList<int>{0} << 1;
    QTest::newRow("a release on the first day") << QList<int>{29} << 1;
    QTest::newRow("two releases a day apart") << QList<int>{1, 0} << 2;
    // Two rows of labels at most: the oldest of three loses its text, its rule stays.
    QTest::newRow("three releases on three days") << QList<int>{2, 1, 0} << 2;
}

void TestRankChart::versionLabelsStayWholeAndApart()
{
    QFETCH(QList<int>, daysAgo);
    QFETCH(int, shown);
    QList<RankChart::Point> points;
    for (int day = 29; day >= 0; --day)
        points.append({afternoon(day), 10 + day % 5});
    QList<RankChart::Rule> rules;
    for (int day : daysAgo)
        rules.append({afternoon(day), u"StudyBunny v1.9.%1"_s.arg(day), false});
    RankChart chart;
    chart.resize(600, 180);
    chart.setData(points, rules, afternoon(0));
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QTRY_VERIFY(chart.chart()->plotArea().width() > 100);

    // Where each label stands, once the chart has made room above the plot for its rows.
    const auto problem = [&]() -> QString {
        const QList<QGraphicsSimpleTextItem *> labels = chart.ruleLabels();
        const QRectF plot = chart.chart()->plotArea();
        QList<QRectF> placed;
        int newestHidden = std::numeric_limits<int>::max();
        int oldestShown = -1;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (!labels[i]->isVisible()) {
                newestHidden = std::min(newestHidden, daysAgo[i]);
                continue;
            }
            oldestShown = std::max(oldestShown, daysAgo[i]);
            const QRectF box = labels[i]->mapRectToParent(labels[i]->boundingRect());
            const qreal rule =
                chart.chart()
                    ->mapToPosition(QPointF(
                        qreal(afternoon(daysAgo[i]).startOfDay().toDateTime().toMSecsSinceEpoch()), 10))
                    .x();
            if (!chart.chart()->rect().contains(box))
                return u"label %1 is cut at the chart's edge"_s.arg(i);
            if (box.bottom() > plot.top())
                return u"label %1 reaches into the plot"_s.arg(i);
            if (box.left() < rule && box.right() > rule)
                return u"label %1 stands across its rule"_s.arg(i);
            for (const QRectF &other : placed) {
                if (other.intersects(box))
                    return u"label %1 covers another"_s.arg(i);
            }
            placed.append(box);
        }
        if (placed.size() != shown)
            return u"%1 labels shown"_s.arg(placed.size());
        if (newestHidden <= oldestShown)
            return u"a newer label is left out for an older one"_s;
        return {};
    };
    QTRY_COMPARE(problem(), QString());
}

QTEST_MAIN(TestRankChart)
#include "tst_rank_chart.moc"
