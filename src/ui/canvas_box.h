#pragma once

#include <QColor>
#include <QWidget>

namespace Zarvel {

// Content set into a card: inset by a padding, on the canvas colour (or a fill of the caller's) in a
// rounded rectangle, with no border.
class CanvasBox : public QWidget
{
    Q_OBJECT

public:
    // The fill is asked for on every paint, so that a colour read from the palette follows its changes.
    using Fill = QColor (*)();

    CanvasBox(QWidget *content, int padding, qreal radius, QWidget *parent = nullptr);
    CanvasBox(QWidget *content, int padding, qreal radius, Fill fill, QWidget *parent = nullptr);

    qreal radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    Fill m_fill;
};

} // namespace Zarvel
