/*
 * Draws category ranks over time as a line with a faint fill, plus a rule for each version
 * release. setData() collects the ranked days, widens the day range to take in the releases and
 * passes both ranges to reset(). Only then does it add the fill, the line and the rules, since the
 * fill needs the rank axis.
 */
#include "category_chart.h"

#include "core/l10n.h"
#include "ui/ds.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr qreal markerSize = 7;
constexpr qreal fillOpacity = 0.08;
constexpr qreal ruleOpacity = 0.6;

// Points and releases both go through this conversion, so a release lands exactly on the point of
// the same day.
qreal dayMs(Date date)
{
    return qreal(date.startOfDay().toDateTime().toMSecsSinceEpoch());
}
} // namespace

CategoryChart::CategoryChart(QWidget *parent) : RankHistoryChart(tx("Tarih"), tx("Sıra"), tx("Sürüm"), parent)
{
    setObjectName(QStringLiteral("categoryChart"));
    setAccessibleName(tx("Kategori sırası geçmişi"));
}

void CategoryChart::setData(const QList<ChartPoint> &plotted, const QList<VersionMark> &marks)
{
    // Parallel lists: days[i] belongs to ranks[i], so both are appended to together.
    QList<qreal> days;
    QList<qint64> ranks;
    for (const ChartPoint &point : plotted) {
        if (point.categoryRank) {
            days.append(dayMs(point.date));
            ranks.append(*point.categoryRank);
        }
    }
    // Also protects the dereferences below, as min_element of an empty list returns its end.
    if (days.isEmpty())
        return;
    qreal first = *std::min_element(days.cbegin(), days.cend());
    qreal last = *std::max_element(days.cbegin(), days.cend());
    // Releases far older than the first point are drawn too.
    for (const VersionMark &mark : marks) {
        first = std::min(first, dayMs(mark.date));
        last = std::max(last, dayMs(mark.date));
    }
    // Releases widen only the days, never the ranks: ranks 12, 5, 30 give 5 and 30 whatever the
    // marks are.
    const auto [low, high] = std::minmax_element(ranks.cbegin(), ranks.cend());
    reset(first, last, *low, *high);

    const QColor accent = palette().color(QPalette::Highlight);
    auto *line = new QLineSeries;
    line->setName(tx("Sıra"));
    line->setColor(accent);
    line->setPointsVisible(true);
    line->setMarkerSize(markerSize);
    for (qsizetype i = 0; i < days.size(); ++i)
        line->append(days[i], qreal(ranks[i]));
    auto *area = new QAreaSeries(line);
    // The fill reaches down to the plot's bottom; its lower edge is not one of the chart's series,
    // so the area owns it.
    auto *base = new QLineSeries(area);
    // The base repeats each x of the line at the largest axis value, which lies at the bottom
    // because rank 1 is at the top.
    for (const QPointF &point : line->points())
        base->append(point.x(), rankAxis()->max());
    area->setLowerSeries(base);
    // A copy is made translucent, so the line keeps the full accent colour.
    QColor fill = accent;
    fill.setAlphaF(fillOpacity);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    area->setName(tx("Sıra"));
    plot(area);
    plot(line);

    QColor ruleColor = DS::secondary();
    ruleColor.setAlphaF(ruleOpacity);
    for (const VersionMark &mark : marks)
        addRule(dayMs(mark.date), ruleColor, mark.label, DS::secondary());
}

} // namespace Zarvel
