/*
 * Cuts text into lower-cased words by walking it one user-perceived character at a time: a run of
 * word characters grows until a separator or the end closes it, and then the length limit and the
 * stop words decide whether it is kept. The option makers below only fill in those rules for
 * split, which holds no state between calls.
 */
#include "words.h"

#include <QTextBoundaryFinder>

namespace Zarvel::Words {

namespace {
constexpr qsizetype outsideMinimum = 3;
constexpr qsizetype nameMinimum = 3;

QSet<QString> setOf(std::initializer_list<const char *> words)
{
    QSet<QString> set;
    for (const char *word : words)
        set.insert(QString::fromUtf8(word));
    return set;
}

// The first code point of a user-perceived character decides what the character is.
char32_t firstCodePoint(QStringView character)
{
    // A character outside the 16-bit range takes two units, which must be joined before its
    // category can be asked. An unpaired surrogate is passed on as it is.
    if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(character[0], character[1]);
    return character[0].unicode();
}

bool inWord(char32_t c, bool digits)
{
    return QChar::isLetter(c) || QChar::isMark(c) || (digits && QChar::isNumber(c));
}
} // namespace

QStringList split(const QString &text, const Options &options)
{
    // Lowering can change the length of a text, so boundaries and slices both refer to the lowered
    // copy.
    const QString lower = text.toLower();
    QStringList words;
    qsizetype start = 0;
    qsizetype characters = 0;
    // Closes the open word at end. With digits off, "Foto2Go" gives "foto" and "go"; a minimum of
    // 3 then drops "go". The test for more than zero stops runs of separators from adding empty
    // words, even with a minimum of 0.
    const auto keep = [&](qsizetype end) {
        if (characters >= options.minimumLength && characters > 0) {
            const QString word = lower.mid(start, end - start);
            if (!options.stopWords.contains(word))
                words.append(word);
        }
        characters = 0;
    };
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, lower);
    qsizetype from = 0;
    // The finder returns -1 when no boundary is left, which ends the loop; an empty text never
    // enters it.
    for (qsizetype to = finder.toNextBoundary(); to > from; from = to, to = finder.toNextBoundary()) {
        if (inWord(firstCodePoint(QStringView(lower).mid(from, to - from)), options.digits)) {
            if (characters == 0)
                start = from;
            ++characters;
        } else {
            keep(from);
        }
    }
    // No separator follows a word that ends the text, so it is closed here.
    keep(lower.size());
    return words;
}

Options outsideText()
{
    static const QSet<QString> stopWords = setOf(
        {"the",  "and",  "for",    "with",  "app",   "your",    "you",  "this", "that", "are",    "was",
         "but",  "not",  "have",   "has",   "its",   "can",     "all",  "just", "very", "use",    "get",
         "one",  "out",  "really", "would", "will",  "from",    "when", "they", "them", "what",   "there",
         "been", "more", "like",   "love",  "great", "good",    "best", "nice", "it's", "i'm",    "don't",
         "ve",   "bir",  "bu",     "çok",   "ile",   "için",    "ama",  "daha", "gibi", "olarak", "de",
         "da",   "ne",   "her",    "ben",   "sen",   "uygulama"});
    return {false, outsideMinimum, stopWords};
}

Options storeIndex(qsizetype minimumLength)
{
    return {true, minimumLength, {}};
}

Options appName()
{
    static const QSet<QString> stopWords = setOf({"the", "and", "for", "with", "app", "your", "you", "pro",
                                                  "free", "lite", "plus", "de", "ve", "ile", "için"});
    return {false, nameMinimum, stopWords};
}

} // namespace Zarvel::Words
