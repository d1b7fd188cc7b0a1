/*
 * Paints one symbol centred in the widget at a square size. Only the name and size are stored:
 * each paint asks for the pixmap with the current text colour and pixel ratio, so a change of
 * either shows at the next paint.
 */
#include "symbol_label.h"

#include "icons.h"

#include <QPainter>

namespace Zarvel {

SymbolLabel::SymbolLabel(const QString &symbol, int size, QWidget *parent) : QWidget(parent), m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSymbol(symbol);
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    setProperty("symbol", symbol);
    update();
}

void SymbolLabel::setSymbolSize(int size)
{
    m_size = size;
    // The size hint follows m_size, so the parent's layout has to ask for it again.
    updateGeometry();
    update();
}

QSize SymbolLabel::sizeHint() const
{
    return {m_size, m_size};
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pixmap =
        Icons::pixmap(m_symbol, m_size, palette().color(QPalette::WindowText), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    const QRect square((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    painter.drawPixmap(square, pixmap);
}

} // namespace Zarvel
