#pragma once

#include <QString>
#include <QStringView>

namespace Zarvel {

// Trims spaces and tabs only: a line break inside a typed term is part of it.
inline QString trimSpacesAndTabs(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace Zarvel
