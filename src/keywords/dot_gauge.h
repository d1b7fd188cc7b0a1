#pragma once

#include <QWidget>

namespace Zarvel {

// A row of small circles, the first `filled` of them in the accent colour.
class DotGauge : public QWidget
{
    Q_OBJECT

public:
    explicit DotGauge(QWidget *parent = nullptr);

    int dots() const { return m_dots; }
    int filled() const { return m_filled; }
    // Filled circles beyond the count are not drawn.
    void setDots(int dots, int filled);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_dots = 0;
    int m_filled = 0;
};

} // namespace Zarvel
