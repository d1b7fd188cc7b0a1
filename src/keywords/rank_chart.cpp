#include "rank_chart.h"

#include "core/l10n.h"
#include "ui/date_ticks.h"
#include "ui/ds.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr qreal dotSize = 6;
constexpr qreal ruleWidth = 1;
constexpr qreal dashOn = 4;
constexpr qreal dashOff = 3;
constexpr qreal greyOpacity = 0.5;
constexpr qreal annotationGap = 2;
constexpr qint64 dayMs = 24 * 60 * 60 * 1000;
constexpr qint64 maxRankIntervals = 5;
constexpr double edgeShare = 0.02;
// Room above the plot for the version labels.
constexpr int topMargin = 14;
// Enough dates to read the time of any point; few enough that their labels never crowd the width
// of the sheet.
constexpr qsizetype maxDateTicks = 7;

qreal msOf(Date date)
{
    return qreal(date.toDateTime().toMSecsSinceEpoch());
}

// A whole step of 1, 2 or 5 times a power of ten that gives at most about five intervals.
qint64 rankStep(qint64 span)
{
    qint64 power = 1;
    while (true) {
        for (qint64 factor : {1, 2, 5}) {
            if (span <= factor * power * maxRankIntervals)
                return factor * power;
        }
        power *= 10;
    }
}
} // namespace

RankChart::RankChart(QWidget *parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("rankChart"));
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(tx("Sıralama geçmişi"));
    chart()->legend()->hide();
    chart()->setBackgroundVisible(false);
    chart()->setMargins(QMargins(0, topMargin, 0, 0));
}

void RankChart::setData(const QList<Point> &points, const QList<Rule> &rules)
{
    m_points = points;
    m_rules = rules;
    QChart *c = chart();
    c->removeAllSeries();
    for (QAbstractAxis *axis : c->axes())
        c->removeAxis(axis);
    qDeleteAll(m_annotations);
    m_annotations.clear();

    // Ticks on whole days, weeks or months: an evenly divided range would put them at odd hours
    // and give two of them the same day's label.
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto *y = new QValueAxis;
    // Rank 1 on top; the range follows the data and leaves zero out.
    y->setReverse(true);
    y->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);

    qint64 low = unrankedRank, high = 1;
    double first = 0, last = 0;
    auto *line = new QLineSeries;
    line->setName(tx("Sıra"));
    auto *dots = new QScatterSeries;
    dots->setMarkerSize(dotSize);
    for (const Point &point : points) {
        line->append(msOf(point.date), qreal(point.rank));
        dots->append(msOf(point.date), qreal(point.rank));
        low = std::min(low, point.rank);
        high = std::max(high, point.rank);
    }
    if (points.isEmpty()) {
        low = 1;
        high = unrankedRank;
    }
    QList<double> dates;
    for (const Point &point : points)
        dates.append(msOf(point.date));
    // A rule stands at the start of its day, which may come before every point.
    for (const Rule &rule : rules)
        dates.append(msOf(rule.date.startOfDay()));
    if (!dates.isEmpty()) {
        first = *std::min_element(dates.cbegin(), dates.cend());
        last = *std::max_element(dates.cbegin(), dates.cend());
    }
    if (last - first < dayMs) {
        first -= dayMs / 2;
        last += dayMs / 2;
    } else {
        // A rule or a dot on the very edge of the plot would be cut in half.
        const double edge = (last - first) * edgeShare;
        first -= edge;
        last += edge;
    }
    const qint64 margin = std::max<qint64>(1, (high - low) / 10);
    const qint64 top = std::max<qint64>(1, low - margin);
    const qint64 bottom = high + margin;
    y->setRange(qreal(top), qreal(bottom));
    // Ranks are whole numbers: a tick between two of them would be labelled as one of them.
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(qreal(rankStep(bottom - top)));
    x->setRange(first, last);
    x->setStartValue(first);
    const QList<DateTicks::Tick> ticks =
        DateTicks::within(QDateTime::fromMSecsSinceEpoch(qint64(first)),
                          QDateTime::fromMSecsSinceEpoch(qint64(last)), maxDateTicks);
    for (const DateTicks::Tick &tick : ticks)
        x->append(tick.label, qreal(tick.at.toMSecsSinceEpoch()));
    // A label is centred on its tick: the last one may reach past the plot's right edge.
    const int overhang =
        ticks.isEmpty() ? 0 : QFontMetrics(x->labelsFont()).horizontalAdvance(ticks.last().label) / 2;
    c->setMargins(QMargins(0, topMargin, overhang, 0));

    c->addSeries(line);
    c->addSeries(dots);
    dots->setColor(line->color());
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(line), static_cast<QAbstractSeries *>(dots)}) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    for (const Rule &rule : rules) {
        // A rule spans the plot's whole height at the start of its day.
        const qreal at = msOf(rule.date.startOfDay());
        auto *mark = new QLineSeries;
        mark->append(at, y->min());
        mark->append(at, y->max());
        QColor color = rule.own ? DS::caution() : QColor(Qt::gray);
        if (!rule.own)
            color.setAlphaF(greyOpacity);
        QPen pen(color, ruleWidth);
        pen.setDashPattern({dashOn, dashOff});
        mark->setPen(pen);
        c->addSeries(mark);
        mark->attachAxis(x);
        mark->attachAxis(y);
        auto *label = new QGraphicsSimpleTextItem(rule.annotation, c);
        label->setFont(DS::font(DS::TextStyle::Caption2));
        label->setBrush(rule.own ? DS::caution() : DS::secondary());
        m_annotations.append(label);
    }
    placeAnnotations();
}

void RankChart::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    placeAnnotations();
}

void RankChart::placeAnnotations()
{
    const QRectF plot = chart()->plotArea();
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        const qreal at = msOf(m_rules[i].date.startOfDay());
        const QPointF top = chart()->mapToPosition(QPointF(at, 0), nullptr);
        QGraphicsSimpleTextItem *label = m_annotations[i];
        label->setPos(top.x(), plot.top() - label->boundingRect().height() - annotationGap);
    }
}

} // namespace Zarvel
