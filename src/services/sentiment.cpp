#include "sentiment.h"

#include "sentiment_languages.h"
#include "sentiment_lexicon.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Zarvel::Sentiment {

namespace {
// Words before a negation's reach ends; punctuation ends it sooner.
constexpr int negationReach = 3;
// A denied word keeps most of its strength with the opposite sign ("not good" is mildly bad).
constexpr double negationFactor = -0.74;
// What went before a "but" or a "now" counts for little next to what follows.
constexpr double beforeContrast = 0.3;
constexpr double afterContrast = 1.5;
// Spreads a sum of valences over (−1, 1); one clearly positive word lands near 0.5.
constexpr double normalisation = 15.0;
// A rating of one to five stars, written out ("5 stars", "Ein Stern") or as ⭐ in a row.
constexpr double ratingValence[] = {-3, -2, 0, 2, 3};

struct Token
{
    enum Kind { Word, Number, Emoji, Pause };
    Kind kind = Word;
    QString text;
    char32_t symbol = 0;
};

bool isRatingStar(char32_t c)
{
    return c == 0x2B50 || c == 0x2605;
}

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

// "n't" spelled out as its own "not"; then lower case, folded.
QString normalised(const QString &text)
{
    static const QRegularExpression contraction(QStringLiteral("n['\\x{2019}]t\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    QString expanded = text;
    expanded.replace(contraction, QStringLiteral(" not"));
    return folded(expanded);
}

QList<Token> tokens(const QString &text)
{
    QList<Token> result;
    QString run;
    Token::Kind runKind = Token::Word;
    const auto flush = [&] {
        if (!run.isEmpty())
            result.append({runKind, run, 0});
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // Variation selectors and joiners only dress an emoji.
        if (c == 0xFE0F || c == 0x200D)
            continue;
        const QChar::Category category = QChar::category(c);
        const bool letter = QChar::isLetter(c) || category == QChar::Mark_NonSpacing ||
                            category == QChar::Mark_SpacingCombining;
        const Token::Kind kind = letter ? Token::Word : Token::Number;
        if (letter || QChar::isDigit(c)) {
            if (run.isEmpty() || runKind != kind)
                flush();
            runKind = kind;
            run += QString::fromUcs4(&c, 1);
            continue;
        }
        flush();
        if (emojiValence(c) != 0 || isRatingStar(c))
            result.append({Token::Emoji, {}, c});
        else if (c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u',')
            result.append({Token::Pause, {}, 0});
    }
    flush();
    return result;
}

// The language whose common words and lexicon the words fit best; none when nothing fits.
std::optional<Language> detect(const QList<QString> &words)
{
    // A common word shared by several languages tells less about each.
    static const QHash<QString, int> shared = [] {
        QHash<QString, int> counts;
        for (Language language : languages) {
            const LanguageWords &rules = wordsOf(language);
            QSet<QString> all =
                rules.common + rules.negators + rules.trailingNegators + rules.contrasts + rules.stars;
            for (auto it = rules.boosters.cbegin(); it != rules.boosters.cend(); ++it)
                all.insert(it.key());
            for (auto it = rules.numbers.cbegin(); it != rules.numbers.cend(); ++it)
                all.insert(it.key());
            for (const QString &word : all)
                ++counts[word];
        }
        return counts;
    }();

    std::optional<Language> best;
    double bestFit = 0;
    for (Language language : languages) {
        const LanguageWords &rules = wordsOf(language);
        const Lexicon &lexicon = Lexicon::of(language);
        double fit = 0;
        for (const QString &word : words) {
            if (word.isEmpty())
                continue;
            if (rules.isFunctionWord(word) || rules.boosters.contains(word))
                fit += 2.0 / shared.value(word, 1);
            else if (word.size() >= 3 && lexicon.word(word))
                fit += 1;
            for (const QChar c : word)
                fit += rules.ownLetters.contains(c) ? 1 : 0;
        }
        if (fit > bestFit) {
            best = language;
            bestFit = fit;
        }
    }
    return best;
}

// The stars of a rating that starts at `at` ("5 stars", "beş yıldız"), or 0.
int ratingAt(const QList<Token> &list, qsizetype at, const LanguageWords &rules)
{
    if (at + 1 >= list.size() || list[at + 1].kind != Token::Word || !rules.stars.contains(list[at + 1].text))
        return 0;
    const Token &count = list[at];
    const int stars = count.kind == Token::Number
                          ? count.text.toInt()
                          : (count.kind == Token::Word ? rules.numbers.value(count.text) : 0);
    return stars >= 1 && stars <= 5 ? stars : 0;
}

class Scorer
{
public:
    Scorer(const QList<Token> &list, const QList<QString> &words, Language language)
        : m_tokens(list), m_words(words), m_rules(wordsOf(language)), m_lexicon(Lexicon::of(language)),
          m_language(language)
    {
    }

    std::optional<Tone> toneAt(qsizetype at) const
    {
        return at < m_words.size() ? m_lexicon.toneAt(m_words, at) : std::nullopt;
    }

    // Whether a negator stands within reach before `at`, or a trailing one after `end`.
    bool deniedBefore(qsizetype at) const
    {
        for (qsizetype i = at - 1, seen = 0; i >= 0 && seen < negationReach; --i) {
            if (m_tokens[i].kind == Token::Pause)
                break;
            if (m_words[i].isEmpty())
                continue;
            if (m_rules.negators.contains(m_words[i]))
                return true;
            ++seen;
        }
        return false;
    }

    bool deniedAfter(qsizetype end) const
    {
        for (qsizetype i = end, seen = 0; i < m_tokens.size() && seen < m_rules.trailingReach; ++i) {
            if (m_tokens[i].kind == Token::Pause)
                break;
            if (m_words[i].isEmpty())
                continue;
            if (m_rules.trailingNegators.contains(m_words[i]))
                return true;
            ++seen;
        }
        return false;
    }

    // The tone of a lexicon word or phrase at `at`, with negation applied.
    double lexiconValence(const Tone &tone, qsizetype at) const
    {
        bool negated = tone.negated || deniedBefore(at);
        if (deniedAfter(at + tone.length))
            negated = m_language == Language::Turkish ? !negated : true;
        return negated ? tone.valence * negationFactor : tone.valence;
    }

    const QList<Token> &m_tokens;
    // The words of the tokens, empty for the other kinds.
    const QList<QString> &m_words;
    const LanguageWords &m_rules;
    const Lexicon &m_lexicon;
    Language m_language;
};

int starRun(const QList<Token> &list, qsizetype at)
{
    int run = 0;
    while (at + run < list.size() && list[at + run].kind == Token::Emoji &&
           isRatingStar(list[at + run].symbol))
        ++run;
    return run;
}
} // namespace

double score(const QString &text)
{
    const QList<Token> list = tokens(normalised(firstParagraph(text)));
    QList<QString> words;
    for (const Token &token : list)
        words.append(token.kind == Token::Word ? token.text : QString());
    const std::optional<Language> language = detect(words);
    std::optional<Scorer> scorer;
    qsizetype contrastAt = -1;
    if (language) {
        scorer.emplace(list, words, *language);
        const auto contrast = std::find_if(words.cbegin(), words.cend(), [&](const QString &word) {
            return scorer->m_rules.contrasts.contains(word);
        });
        contrastAt = contrast == words.cend() ? -1 : contrast - words.cbegin();
    }

    double sum = 0;
    double pendingBoost = 1.0;
    for (qsizetype i = 0; i < list.size();) {
        const Token &token = list[i];
        if (token.kind == Token::Pause) {
            pendingBoost = 1.0;
            ++i;
            continue;
        }
        double valence = 0;
        qsizetype length = 1;
        if (token.kind == Token::Emoji) {
            // Emoji need no language.
            if (const int run = starRun(list, i); run > 0) {
                length = run;
                valence = ratingValence[std::min(run, 5) - 1];
            } else {
                valence = emojiValence(token.symbol);
            }
        } else if (scorer) {
            if (const int stars = ratingAt(list, i, scorer->m_rules); stars > 0) {
                length = 2;
                valence = ratingValence[stars - 1];
            } else if (token.kind == Token::Word) {
                const std::optional<Tone> tone = scorer->toneAt(i);
                const auto booster = scorer->m_rules.boosters.constFind(token.text);
                // "super" strengthens a word of tone after it and is praise on its own.
                if (booster != scorer->m_rules.boosters.cend() && (!tone || tone->length == 1) &&
                    (!tone || scorer->toneAt(i + 1))) {
                    pendingBoost *= *booster;
                    ++i;
                    continue;
                }
                if (tone) {
                    length = tone->length;
                    valence = scorer->lexiconValence(*tone, i) * pendingBoost;
                }
            }
        }
        pendingBoost = 1.0;
        if (valence != 0) {
            if (contrastAt >= 0)
                valence *= i < contrastAt ? beforeContrast : afterContrast;
            sum += valence;
        }
        i += length;
    }
    if (sum == 0)
        return 0;
    return std::clamp(sum / std::sqrt(sum * sum + normalisation), -1.0, 1.0);
}

} // namespace Zarvel::Sentiment
