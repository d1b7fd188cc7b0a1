#pragma once

#include <QWidget>

namespace Zarvel {

// Content set into a card: inset by a padding, on the canvas colour in a rounded rectangle, with
// no border.
class CanvasBox : public QWidget
{
    Q_OBJECT

public:
    CanvasBox(QWidget *content, int padding, qreal radius, QWidget *parent = nullptr);

    qreal radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
};

} // namespace Zarvel
