#pragma once

#include <QStringList>

// The word splitter of the research and listing pages that read outside texts (screenshots,
// keywords): letters only, at least three characters, common words left out.
namespace Zarvel::Words {

// Lower-cased runs of letters and combining marks of at least three user-perceived characters that
// are not stop words, in order, repeats kept. Digits, spaces, punctuation and apostrophes separate.
QStringList tokens(const QString &text);
bool isStopWord(const QString &word);

} // namespace Zarvel::Words
