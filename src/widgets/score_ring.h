#pragma once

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

    QSize sizeHint() const override { return {m_size, m_size}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_score;
    int m_size;
    int m_line;
};

} // namespace Zarvel
