#pragma once

#include <QWidget>

class QLabel;

namespace Zarvel {

// How much of a character limit a text uses: a thin capsule bar and the "count/limit" text.
class CharBar : public QWidget
{
    Q_OBJECT

public:
    explicit CharBar(QWidget *parent = nullptr);

    void setCount(qsizetype count, qsizetype limit);
    qsizetype count() const { return m_count; }
    qsizetype limit() const { return m_limit; }
    // The filled share of the track, 0 to 1.
    double fraction() const;
    bool isOver() const { return m_count > m_limit; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qsizetype m_count = 0;
    qsizetype m_limit = 1;
    QLabel *m_text;
    QWidget *m_track;
};

} // namespace Zarvel
