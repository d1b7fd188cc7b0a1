#pragma once

#include <QChartView>
#include <QList>

class QAbstractSeries;
class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace Zarvel {

// Ranks over time: dates on calendar days below the plot, rank 1 at the top, and dated dashed
// rules across the plot, each labelled above it. Subclasses draw their own series on these axes.
class RankHistoryChart : public QChartView
{
    Q_OBJECT

public:
    // The rules' labels in the order the rules were added; a label left out is hidden.
    QList<QGraphicsSimpleTextItem *> ruleLabels() const { return m_labels; }

protected:
    // The names of the values, never drawn: the time axis's, the rank axis's and the rules'.
    RankHistoryChart(const QString &dateName, const QString &rankName, const QString &ruleName,
                     QWidget *parent = nullptr);

    // Drops every series, axis and rule, then sets the axes for instants from `first` to `last`
    // (milliseconds since 1970) and ranks from `low` to `high`. Any rank is safe, however far
    // from the ranks a store gives.
    void reset(qreal first, qreal last, qint64 low, qint64 high);
    // Draws a series on both axes.
    void plot(QAbstractSeries *series);
    // A dashed rule across the plot at `at`, labelled above the plot.
    void addRule(qreal at, const QColor &color, const QString &label, const QColor &labelColor);
    QValueAxis *rankAxis() const { return m_ranks; }

private:
    void placeLabels();
    qreal labelHeight() const;
    void setMargins(int labelRowsUsed);

    QString m_dateName;
    QString m_rankName;
    QString m_ruleName;
    QCategoryAxis *m_dates = nullptr;
    QValueAxis *m_ranks = nullptr;
    // Room right of the plot for the last date's label.
    int m_overhang = 0;
    QList<QLineSeries *> m_rules;
    QList<QGraphicsSimpleTextItem *> m_labels;
};

} // namespace Zarvel
