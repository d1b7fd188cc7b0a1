#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace Zarvel {

// A 0–100 score as a number and a bar: "-" and an empty bar when there is no value.
class Meter : public QWidget
{
    Q_OBJECT

public:
    Meter(std::optional<qint64> value, const QString &prefix = {}, const QColor &color = {},
          QWidget *parent = nullptr);

    std::optional<qint64> value() const { return m_value; }
    void setValue(std::optional<qint64> value);
    QString text() const;
    // How much of the bar is filled, 0 to 100.
    int barValue() const;

private:
    std::optional<qint64> m_value;
    QString m_prefix;
    QLabel *m_text;
    QProgressBar *m_bar;
};

} // namespace Zarvel
