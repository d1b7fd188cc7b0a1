#pragma once

#include <QWidget>

namespace Zarvel {

// A word and, in the secondary colour, how often it occurs, on a hairline capsule.
class CountChip : public QWidget
{
    Q_OBJECT

public:
    CountChip(const QString &word, qint64 count, QWidget *parent = nullptr);

    QString word() const { return m_word; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_word;
};

} // namespace Zarvel
