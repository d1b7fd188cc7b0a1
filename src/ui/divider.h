#pragma once

#include <QWidget>

namespace Zarvel {

// A thin separator line in the hairline colour, across a column or between the items of a row. It
// reads the colour when it paints, so it follows a change of palette.
class Divider : public QWidget
{
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation = Qt::Horizontal, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Zarvel
