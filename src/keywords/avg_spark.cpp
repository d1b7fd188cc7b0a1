/*
 * Reduces keyword rank histories to one mean per day and paints the means as a smoothed line.
 * setKeywords() builds the series with points(), stops if it equals the stored one, and otherwise
 * stores it and schedules a repaint. paintEvent() scales the stored series to the widget and hands
 * the positions to smoothed(). Below two days it paints a text and returns, so the scaling code
 * can count on a non-empty series.
 */
#include "avg_spark.h"

#include "core/l10n.h"
#include "ui/ds.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr QSize idealSize(90, 40);
constexpr qreal lineWidth = 1.5;
constexpr qreal inset = 2;

// Catmull-Rom with alpha 0.5 through the points, as cubic Bézier segments.
QPainterPath smoothed(const QList<QPointF> &points)
{
    // Needs at least one point, since first() has no answer for an empty list.
    QPainterPath path(points.first());
    // The square root of the distance is the knot step for alpha 0.5. The floor of 1e-6 keeps the
    // divisions by d1 and d3 finite when neighbouring points coincide.
    const auto knot = [](QPointF a, QPointF b) {
        return std::max(std::sqrt(std::hypot(b.x() - a.x(), b.y() - a.y())), 1e-6);
    };
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        // An end point lacks an outer neighbour, so one is mirrored: with p1 at x 0 and p2 at x
        // 10, p0 lies at x -10.
        const QPointF p0 = i > 0 ? points[i - 1] : p1 - (p2 - p1);
        const QPointF p3 = i + 2 < points.size() ? points[i + 2] : p2 + (p2 - p1);
        const double d1 = knot(p0, p1), d2 = knot(p1, p2), d3 = knot(p2, p3);
        const QPointF c1 =
            (d1 * d1 * p2 - d2 * d2 * p0 + (2 * d1 * d1 + 3 * d1 * d2 + d2 * d2) * p1) / (3 * d1 * (d1 + d2));
        const QPointF c2 =
            (d3 * d3 * p1 - d2 * d2 * p3 + (2 * d3 * d3 + 3 * d3 * d2 + d2 * d2) * p2) / (3 * d3 * (d3 + d2));
        path.cubicTo(c1, c2, p2);
    }
    return path;
}
} // namespace

AvgSpark::AvgSpark(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("avgSpark"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(tx("Grafik yarın"));
}

QList<AvgSpark::Point> AvgSpark::points(const QList<TrackedKeyword> &keywords)
{
    struct Day
    {
        qint64 sum = 0;
        qint64 count = 0;
    };
    QMap<Date, Day> days;
    for (const TrackedKeyword &k : keywords) {
        for (const RankPoint &point : k.history) {
            // Skipped before the map is touched, because days[] creates an entry: a day with only
            // unranked points gets none, and no count is zero in the division below.
            if (!point.rank)
                continue;
            // Points of all keywords are pooled: ranks 4, 8 and 12 on one day give sum 24, count 3
            // and mean 8.
            Day &day = days[point.date.startOfDay()];
            day.sum += *point.rank;
            ++day.count;
        }
    }
    QList<Point> series;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        series.append({it.key(), double(it->sum) / double(it->count)});
    return series;
}

void AvgSpark::setKeywords(const QList<TrackedKeyword> &keywords)
{
    const QList<Point> series = points(keywords);
    if (series == m_points)
        return;
    m_points = series;
    setAccessibleName(drawsLine() ? tx("Ortalama sıra") : tx("Grafik yarın"));
    update();
}

QSize AvgSpark::sizeHint() const
{
    return idealSize;
}

void AvgSpark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!drawsLine()) {
        painter.setFont(DS::font(DS::TextStyle::Caption2));
        painter.setPen(DS::tertiary());
        painter.drawText(rect(), Qt::AlignRight | Qt::AlignBottom, tx("Grafik yarın"));
        return;
    }
    // The automatic scale leaves zero out and is reversed: the smallest mean is at the top.
    const auto [low, high] = std::minmax_element(
        m_points.cbegin(), m_points.cend(), [](const Point &a, const Point &b) { return a.mean < b.mean; });
    // Horizontal positions follow time, not index: days 0, 1 and 4 land at the left edge, a
    // quarter and the full width.
    const double first = m_points.first().day.seconds;
    const double span = std::max(m_points.last().day.seconds - first, 1.0);
    const double range = high->mean - low->mean;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QList<QPointF> points;
    for (const Point &point : std::as_const(m_points)) {
        const double x = area.left() + area.width() * (point.day.seconds - first) / span;
        // Means 5, 10 and 15 land at 0, half and full height. Equal means give a range of 0, which
        // cannot be divided by, so they form a level line through the middle.
        const double y =
            range > 0 ? area.top() + area.height() * (point.mean - low->mean) / range : area.center().y();
        points.append({x, y});
    }
    painter.setPen(QPen(palette().color(QPalette::Highlight), lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(smoothed(points));
}

} // namespace Zarvel
