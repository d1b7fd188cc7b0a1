#pragma once

#include "core/data_queries.h"
#include "core/model.h"
#include "ui/rank_history_chart.h"

namespace Zarvel {

// The app's category positions day by day as a filled line, rank 1 at the top, with its version
// releases as dated rules.
class CategoryChart : public RankHistoryChart
{
    Q_OBJECT

public:
    explicit CategoryChart(QWidget *parent = nullptr);

    // Draws the points that hold a category position, each at the midnight of its day. Without one
    // the chart is left as it was.
    void setData(const QList<ChartPoint> &plotted, const QList<VersionMark> &marks);
};

} // namespace Zarvel
