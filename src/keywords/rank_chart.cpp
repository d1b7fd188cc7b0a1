/*
 * Turns rank points and version rules into a line, dots and vertical rules. setData() first finds
 * the date and rank ranges, passes them to reset(), and then adds the series and rules. Ranks go
 * through drawn() in both steps, so the range and the plotted values agree.
 */
#include "rank_chart.h"

#include "core/l10n.h"
#include "core/ranks.h"
#include "ui/ds.h"

#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr qreal dotSize = 6;
constexpr qreal greyOpacity = 0.5;

qreal msOf(Date date)
{
    return qreal(date.toDateTime().toMSecsSinceEpoch());
}

// A rank no search gives (below 1, or past the first 200) is drawn as none.
qint64 drawn(qint64 rank)
{
    return Ranks::possible(rank) ? rank : RankChart::unrankedRank;
}
} // namespace

RankChart::RankChart(QWidget *parent) : RankHistoryChart(tx("Tarih"), tx("Sıra"), tx("Sürüm"), parent)
{
    setObjectName(QStringLiteral("rankChart"));
    setAccessibleName(tx("Sıralama geçmişi"));
}

void RankChart::setData(const QList<Point> &points, const QList<Rule> &rules, Date today)
{
    m_points = points;
    m_rules = rules;

    QList<qreal> dates;
    // The bounds start inverted so that points alone decide them: ranks 5 and 40 give 5 to 40.
    qint64 low = unrankedRank, high = 1;
    for (const Point &point : points) {
        dates.append(msOf(point.date));
        low = std::min(low, drawn(point.rank));
        high = std::max(high, drawn(point.rank));
    }
    if (points.isEmpty()) {
        low = 1;
        high = unrankedRank;
    }
    // A rule stands at the start of its day, which may come before every point.
    for (const Rule &rule : rules)
        dates.append(msOf(rule.date.startOfDay()));
    // The date list must not be empty, since the iterators from minmax_element are dereferenced
    // below.
    if (dates.isEmpty())
        dates.append(msOf(today));
    const auto [first, last] = std::minmax_element(dates.cbegin(), dates.cend());
    reset(*first, *last, low, high);

    auto *line = new QLineSeries;
    line->setName(tx("Sıra"));
    auto *dots = new QScatterSeries;
    dots->setName(tx("Sıra"));
    dots->setMarkerSize(dotSize);
    for (const Point &point : points) {
        line->append(msOf(point.date), qreal(drawn(point.rank)));
        dots->append(msOf(point.date), qreal(drawn(point.rank)));
    }
    plot(line);
    plot(dots);
    // Read after plotting, because a Qt chart's theme gives a series its colour when it is added.
    dots->setColor(line->color());
    for (const Rule &rule : rules) {
        QColor color = rule.own ? DS::caution() : QColor(Qt::gray);
        if (!rule.own)
            color.setAlphaF(greyOpacity);
        addRule(msOf(rule.date.startOfDay()), color, rule.annotation,
                rule.own ? DS::caution() : DS::secondary());
    }
}

} // namespace Zarvel
