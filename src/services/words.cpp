#include "words.h"

#include "core/graphemes.h"

#include <QSet>

namespace Zarvel::Words {

namespace {
constexpr qsizetype minimumLength = 3;

bool isLetterPart(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}
} // namespace

bool isStopWord(const QString &word)
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char *stop :
             {"the",  "and",   "for",  "with", "app",  "your",  "you",     "this",  "that",
              "are",  "was",   "but",  "not",  "have", "has",   "its",     "can",   "all",
              "just", "very",  "use",  "get",  "one",  "out",   "really",  "would", "will",
              "from", "when",  "they", "them", "what", "there", "been",    "more",  "like",
              "love", "great", "good", "best", "nice", "it's",  "i'm",     "don't", "ve",
              "bir",  "bu",    "çok",  "ile",  "için", "ama",   "daha",    "gibi",  "olarak",
              "de",   "da",    "ne",   "her",  "ben",  "sen",   "uygulama"})
            set.insert(QString::fromUtf8(word));
        return set;
    }();
    return words.contains(word);
}

QStringList tokens(const QString &text)
{
    const QString lower = text.toLower();
    QStringList result;
    const auto keep = [&result](const QString &piece) {
        if (Graphemes::count(piece) >= minimumLength && !isStopWord(piece))
            result.append(piece);
    };
    qsizetype start = 0;
    for (qsizetype at = 0; at < lower.size();) {
        char32_t c = lower[at].unicode();
        qsizetype next = at + 1;
        if (QChar::isHighSurrogate(c) && next < lower.size() && lower[next].isLowSurrogate())
            c = QChar::surrogateToUcs4(lower[at], lower[next++]);
        if (!isLetterPart(c)) {
            if (at > start)
                keep(lower.mid(start, at - start));
            start = next;
        }
        at = next;
    }
    if (start < lower.size())
        keep(lower.mid(start));
    return result;
}

} // namespace Zarvel::Words
