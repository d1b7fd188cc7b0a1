#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace Zarvel {

class SymbolLabel;

// A rank change: an up arrow and the number in green for a rise, a down arrow in red for a
// fall, a grey "-" for none.
class ChangeBadge : public QWidget
{
    Q_OBJECT

public:
    explicit ChangeBadge(std::optional<qint64> change = {}, QWidget *parent = nullptr);

    std::optional<qint64> change() const { return m_change; }
    void setChange(std::optional<qint64> change);
    QString text() const;
    // "arrow.up", "arrow.down" or empty.
    QString symbol() const;
    QColor color() const;

private:
    std::optional<qint64> m_change;
    SymbolLabel *m_symbol;
    QLabel *m_text;
};

} // namespace Zarvel
