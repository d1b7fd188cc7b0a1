#pragma once

#include <QColor>
#include <QWidget>

namespace Zarvel {

// The tooltip's dark bubble: centred white text at most 240 points wide, with a small arrow
// above (pointing up) or below (pointing down), a soft shadow and 8 points of clear margin.
class TipBubble : public QWidget
{
    Q_OBJECT

public:
    explicit TipBubble(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool arrowUp() const { return m_arrowUp; }
    void setArrowUp(bool up);
    QColor fill() const { return m_fill; }

    // The text's box: its lines wrapped at 240 points.
    QSizeF textSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF bodyRect() const;

    QString m_text;
    bool m_arrowUp = true;
    QColor m_fill;
};

} // namespace Zarvel
