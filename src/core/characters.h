#pragma once

#include <QString>

namespace Zarvel {

// The first `count` user-perceived characters (grapheme clusters) of a text: a cut never splits an
// emoji or a letter from its accent.
QString leftCharacters(const QString &text, int count);

} // namespace Zarvel
