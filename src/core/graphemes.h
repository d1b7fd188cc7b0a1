#pragma once

#include <QString>

namespace Zarvel::Graphemes {

// Listing limits count user-perceived characters, so a flag or "i" with a combining dot is one.
qsizetype count(const QString &text);
// The first n user-perceived characters of text.
QString left(const QString &text, qsizetype n);

} // namespace Zarvel::Graphemes
