#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace Zarvel {

class SymbolLabel;

// A small tinted label: optional symbol and text in the tint, on the tint at 12 % opacity.
class Badge : public QWidget
{
    Q_OBJECT

public:
    Badge(const QString &text, const QColor &tint, const QString &icon = {}, QWidget *parent = nullptr);

    QString text() const;
    QColor tint() const { return m_tint; }
    QString icon() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_tint;
    SymbolLabel *m_icon = nullptr;
    QLabel *m_text;
};

} // namespace Zarvel
