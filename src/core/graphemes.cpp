/*
 * Counts and cuts text at Unicode grapheme boundaries, so that a cut does not split a surrogate
 * pair or a combining sequence.
 */
#include "graphemes.h"

#include <QTextBoundaryFinder>

namespace Zarvel::Graphemes {

qsizetype count(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

QString left(const QString &text, qsizetype n)
{
    if (n <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype next = finder.toNextBoundary();
        // The text has fewer than n characters: end already stands at its last boundary, so all of
        // it is returned.
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace Zarvel::Graphemes
