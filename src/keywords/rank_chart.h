#pragma once

#include "core/model.h"

#include <QChartView>
#include <QList>

class QGraphicsSimpleTextItem;

namespace Zarvel {

// A keyword's rank history as a line with dots, rank 1 at the top, and dated vertical rules where
// the app or a rival changed its version, each labelled above the plot.
class RankChart : public QChartView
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

    void setData(const QList<Point> &points, const QList<Rule> &rules);
    QList<Point> points() const { return m_points; }
    QList<Rule> rules() const { return m_rules; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeAnnotations();

    QList<Point> m_points;
    QList<Rule> m_rules;
    QList<QGraphicsSimpleTextItem *> m_annotations;
};

} // namespace Zarvel
