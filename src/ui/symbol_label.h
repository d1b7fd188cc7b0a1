#pragma once

#include <QWidget>

namespace Zarvel {

// One symbol of our set, drawn in the widget's text colour (its palette's WindowText), so a
// parent's foreground colour tints it. The name is also the dynamic property "symbol".
class SymbolLabel : public QWidget
{
    Q_OBJECT

public:
    explicit SymbolLabel(const QString &symbol = {}, int size = 16, QWidget *parent = nullptr);

    QString symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);
    int symbolSize() const { return m_size; }
    void setSymbolSize(int size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    int m_size;
};

} // namespace Zarvel
