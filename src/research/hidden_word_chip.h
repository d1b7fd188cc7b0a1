#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

// A hidden word and its best rank on a capsule, tinted green for a top-ten rank. The rank changes
// in place as a scan finds better ones.
class HiddenWordChip : public QWidget
{
    Q_OBJECT

public:
    explicit HiddenWordChip(const QString &word, QWidget *parent = nullptr);

    QString word() const { return m_word; }
    qint64 best() const { return m_best; }
    void setBest(qint64 best);
    bool isTop() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_word;
    qint64 m_best = 0;
    QLabel *m_rank;
};

} // namespace Zarvel
