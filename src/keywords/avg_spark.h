#pragma once

#include "core/model.h"

#include <QWidget>

namespace Zarvel {

// The daily mean rank of keywords as a small smoothed line, better ranks higher; "Grafik yarın"
// until two days have ranked points.
class AvgSpark : public QWidget
{
    Q_OBJECT

public:
    struct Point
    {
        Date day;
        double mean = 0;

        bool operator==(const Point &) const = default;
    };

    explicit AvgSpark(QWidget *parent = nullptr);

    // One pair per local day with any ranked point, oldest first; the mean covers the ranked only.
    static QList<Point> points(const QList<TrackedKeyword> &keywords);

    QList<Point> series() const { return m_points; }
    void setKeywords(const QList<TrackedKeyword> &keywords);
    // Whether a line is drawn rather than the "tomorrow" text.
    bool drawsLine() const { return m_points.size() >= 2; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Point> m_points;
};

} // namespace Zarvel
