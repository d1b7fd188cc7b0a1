#pragma once

#include <QString>
#include <QStringView>

namespace Zarvel {

// What a trim takes off the ends of a text. Line breaks never count: a line break inside typed
// text is part of it.
enum class Blanks {
    // The space U+0020 and tabs.
    spacesAndTabs,
    // Tabs and every space separator, no-break and typographic spaces included.
    allSpaces,
};

inline bool isBlank(QChar c, Blanks blanks)
{
    if (blanks == Blanks::allSpaces)
        return c == u'\t' || c.category() == QChar::Separator_Space;
    return c == u' ' || c == u'\t';
}

inline QString trimBlanks(QStringView text, Blanks blanks = Blanks::spacesAndTabs)
{
    while (!text.isEmpty() && isBlank(text.front(), blanks))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back(), blanks))
        text.chop(1);
    return text.toString();
}

} // namespace Zarvel
