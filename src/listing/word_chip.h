#pragma once

#include <QColor>
#include <QLabel>

namespace Zarvel {

// A word on a capsule, in caption size; struck through for a word that was left out.
class WordChip : public QLabel
{
    Q_OBJECT

public:
    WordChip(const QString &word, const QColor &fill, bool struck = false, QWidget *parent = nullptr);

    QColor fill() const { return m_fill; }
    bool isStruck() const { return font().strikeOut(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

} // namespace Zarvel
