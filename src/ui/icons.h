#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace Zarvel::Icons {

// Our own symbol set, keyed by the symbol names the pages use ("magnifyingglass", "lock.shield").
bool has(const QString &symbol);
QStringList symbols();

// The symbol in one colour, `size` logical pixels square; a null pixmap for an unknown name.
QPixmap pixmap(const QString &symbol, int size, const QColor &color, qreal devicePixelRatio = 1.0);
// An icon that draws the symbol at whatever size it is asked for.
QIcon icon(const QString &symbol, const QColor &color);
// Gives the button the symbol as its icon and records the name in its "symbol" property.
void apply(QAbstractButton *button, const QString &symbol, const QColor &color);

} // namespace Zarvel::Icons
