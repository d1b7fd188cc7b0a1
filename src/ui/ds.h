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
// The middle band between up and down: a fair score, a medium difficulty, a rival ahead.
QColor caution();

} // namespace Zarvel::DS
