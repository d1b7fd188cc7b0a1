#pragma once

#include <QColor>

namespace Zarvel::DS {

// The shared colour roles. surface, canvas and hairline read the application palette when
// asked, so pages follow a light or dark palette without code of their own.
QColor surface();
QColor canvas();
QColor hairline();
QColor up();
QColor down();

} // namespace Zarvel::DS
