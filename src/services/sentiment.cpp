#include "sentiment.h"

#include "sentiment_lexicon.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Zarvel::Sentiment {

namespace {
// Words before a negation's reach ends; punctuation ends it sooner.
constexpr int negationReach = 3;
constexpr int trailingReach = 2;
// A denied word keeps most of its strength with the opposite sign ("not good" is mildly bad).
constexpr double negationFactor = -0.74;
constexpr double beforeContrast = 0.5;
constexpr double afterContrast = 1.5;
// Spreads a sum of valences over (−1, 1); one clearly positive word lands near 0.5.
constexpr double normalisation = 15.0;

struct Token
{
    QString word;
    // Emoji carry a tone of their own.
    double emoji = 0;
    // Sentence punctuation: a negation reaches no further.
    bool pause = false;
};

double emojiValence(char32_t c)
{
    switch (c) {
    case 0x2764:  // heavy heart
    case 0x1F60D: // heart eyes
    case 0x1F970: // smiling with hearts
    case 0x1F44D: // thumbs up
    case 0x1F60A: // smiling eyes
    case 0x1F600: // grinning
    case 0x1F601: // beaming
    case 0x1F642: // slightly smiling
    case 0x1F44F: // clapping
    case 0x1F525: // fire
        return 2.0;
    case 0x1F44E: // thumbs down
    case 0x1F621: // pouting
    case 0x1F620: // angry
    case 0x1F92C: // cursing
    case 0x1F61E: // disappointed
    case 0x1F622: // crying
    case 0x1F62D: // sobbing
    case 0x1F4A9: // pile of poo
        return -2.0;
    default:
        return 0;
    }
}

QString firstParagraph(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}\\x{0085}]"));
    const qsizetype end = text.indexOf(breaks);
    return end < 0 ? text : text.left(end);
}

// Lower case with the dotted and dotless i folded together, so "İYİ", "iyi" and "IYI" meet, and
// "n't" spelled out as its own "not".
QString normalised(const QString &text)
{
    static const QRegularExpression contraction(QStringLiteral("n['\\x{2019}]t\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString lower = text.toLower();
    lower.replace(contraction, QStringLiteral(" not"));
    lower.replace(u'ı', u'i');
    lower.remove(QChar(0x0307));
    return lower;
}

QList<Token> tokens(const QString &text)
{
    QList<Token> result;
    QString word;
    const auto flush = [&] {
        if (!word.isEmpty())
            result.append({word, 0, false});
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (QChar::isLetter(c) || category == QChar::Mark_NonSpacing ||
            category == QChar::Mark_SpacingCombining) {
            word += QString::fromUcs4(&c, 1);
            continue;
        }
        flush();
        if (const double valence = emojiValence(c); valence != 0)
            result.append({{}, valence, false});
        else if (c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u',')
            result.append({{}, 0, true});
    }
    flush();
    return result;
}

// Whether a negation stands within reach before or after the word at `index`.
bool denied(const QList<Token> &words, qsizetype index)
{
    for (qsizetype i = index - 1, seen = 0; i >= 0 && seen < negationReach; --i) {
        if (words[i].pause)
            break;
        if (words[i].word.isEmpty())
            continue;
        if (isNegation(words[i].word))
            return true;
        ++seen;
    }
    for (qsizetype i = index + 1, seen = 0; i < words.size() && seen < trailingReach; ++i) {
        if (words[i].pause)
            break;
        if (words[i].word.isEmpty())
            continue;
        if (isTrailingNegation(words[i].word))
            return true;
        ++seen;
    }
    return false;
}
} // namespace

double score(const QString &text)
{
    const QList<Token> words = tokens(normalised(firstParagraph(text)));
    const auto contrast =
        std::find_if(words.cbegin(), words.cend(), [](const Token &t) { return isContrast(t.word); });
    const qsizetype contrastAt = contrast == words.cend() ? -1 : contrast - words.cbegin();

    double sum = 0;
    double pendingBoost = 1.0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Token &token = words[i];
        if (token.pause) {
            pendingBoost = 1.0;
            continue;
        }
        double valence = token.emoji;
        if (!token.word.isEmpty()) {
            if (const double factor = boost(token.word); factor != 1.0) {
                pendingBoost *= factor;
                continue;
            }
            const std::optional<WordValence> found = lookUp(token.word);
            if (!found)
                continue;
            valence = found->valence * pendingBoost;
            if (found->negated || denied(words, i))
                valence *= negationFactor;
        }
        pendingBoost = 1.0;
        if (contrastAt >= 0)
            valence *= i < contrastAt ? beforeContrast : afterContrast;
        sum += valence;
    }
    if (sum == 0)
        return 0;
    return std::clamp(sum / std::sqrt(sum * sum + normalisation), -1.0, 1.0);
}

} // namespace Zarvel::Sentiment
