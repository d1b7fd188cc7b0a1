#pragma once

#include "core/model.h"
#include "ui/rank_history_chart.h"

#include <QList>

namespace Zarvel {

// A keyword's rank history as a line with dots, rank 1 at the top, and dated vertical rules where
// the app or a rival changed its version, each labelled above the plot.
class RankChart : public RankHistoryChart
{
    Q_OBJECT

public:
    // Where unranked days are drawn: just below the first 200.
    static constexpr qint64 unrankedRank = 201;

    struct Point
    {
        Date date;
        qint64 rank = 0;

        bool operator==(const Point &) const = default;
    };

    struct Rule
    {
        Date date;
        QString annotation;
        // The keyword's own app: orange; a rival: grey.
        bool own = false;

        bool operator==(const Rule &) const = default;
    };

    explicit RankChart(QWidget *parent = nullptr);

    // With neither points nor rules the chart shows the day of `today`.
    void setData(const QList<Point> &points, const QList<Rule> &rules, Date today);
    QList<Point> points() const { return m_points; }
    QList<Rule> rules() const { return m_rules; }

private:
    QList<Point> m_points;
    QList<Rule> m_rules;
};

} // namespace Zarvel
