#pragma once

#include <QAbstractButton>

class QLabel;

namespace Zarvel {

class ScoreRing;

// One audit area of the score page: its own score in a small ring, its name and its open checks,
// on a surface that takes clicks; an accent outline while it filters the list.
class AreaChip : public QAbstractButton
{
    Q_OBJECT

public:
    explicit AreaChip(const QString &name, QWidget *parent = nullptr);

    void setFigures(int score, qint64 open);
    int score() const;
    QString openText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScoreRing *m_ring;
    QLabel *m_name;
    QLabel *m_open;
};

} // namespace Zarvel
