#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace Zarvel {

// A circular gauge of a listing score from 0 to 100: a faint track, an arc as long as the score in
// the score's band colour, and the number in the middle ("/ 100" below it when drawn large).
class ScoreRing : public QWidget
{
    Q_OBJECT

public:
    ScoreRing(int score, int size, int line, QWidget *parent = nullptr);

    int score() const { return m_score; }
    void setScore(int score);
    // The arc's colour for a score.
    static QColor bandColor(int score);
    // Where the arc starts and how far it runs for a score, in Qt's sixteenths of a degree
    // (anticlockwise from 3 o'clock): it starts at 12 o'clock and runs clockwise.
    static int arcStart() { return 90 * 16; }
    static int arcSpan(double score);
    // The number's size in pixels, and whether "/ 100" shows under it, for a ring size.
    static qreal numberPixels(int size);
    static bool showsScale(int size);
    // The score being drawn: it runs to a new score over 0.6 s.
    double shownScore() const { return m_shown; }

    QSize sizeHint() const override { return {m_size, m_size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_score;
    int m_size;
    int m_line;
    double m_shown;
    QVariantAnimation *m_animation;
};

} // namespace Zarvel
