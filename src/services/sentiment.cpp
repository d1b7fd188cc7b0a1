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
            if (QChar::requiresSurrogates(c))
                run += QString::fromUcs4(&c, 1);
            else
                run += QChar(char16_t(c));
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

// How much each word of the lists and each letter of a language's own tells of each language.
struct LanguageSigns
{
    // A word shared by several languages tells less about each.
    QHash<QString, std::array<double, languages.size()>> words;
    QHash<QChar, std::size_t> letters;
};

const LanguageSigns &languageSigns()
{
    static const LanguageSigns signs = [] {
        LanguageSigns built;
        QHash<QString, QList<std::size_t>> owners;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            const LanguageWords &rules = wordsOf(languages[i]);
            QSet<QString> all =
                rules.common + rules.negators + rules.trailingNegators + rules.contrasts + rules.stars;
            for (auto it = rules.boosters.cbegin(); it != rules.boosters.cend(); ++it)
                all.insert(it.key());
            for (auto it = rules.numbers.cbegin(); it != rules.numbers.cend(); ++it)
                all.insert(it.key());
            for (const QString &word : all)
                owners[word].append(i);
            for (const QChar c : rules.ownLetters)
                built.letters.insert(c, i);
        }
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            std::array<double, languages.size()> weights{};
            for (std::size_t i : it.value())
                weights[i] = 2.0 / it.value().size();
            built.words.insert(it.key(), weights);
        }
        return built;
    }();
    return signs;
}

// The language whose common words, letters and lexicon the words fit best; none when nothing fits.
std::optional<Language> detect(const QList<QString> &words)
{
    // Lexicon words are looked up only for the languages this close to the best fit of the
    // cheaper signs; the lookups cost most.
    constexpr double lexiconMargin = 2.0;
    const LanguageSigns &signs = languageSigns();
    std::array<double, languages.size()> fit{};
    QList<QString> content;
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        for (const QChar c : word) {
            if (const auto owner = signs.letters.constFind(c); owner != signs.letters.cend())
                fit[*owner] += 1;
        }
        if (const auto weights = signs.words.constFind(word); weights != signs.words.cend()) {
            for (std::size_t i = 0; i < fit.size(); ++i)
                fit[i] += (*weights)[i];
        } else if (word.size() >= 3) {
            content.append(word);
        }
    }
    const double cheapBest = *std::max_element(fit.cbegin(), fit.cend());
    for (std::size_t i = 0; i < fit.size() && !content.isEmpty(); ++i) {
        if (fit[i] < cheapBest - lexiconMargin)
            continue;
        const Lexicon &lexicon = Lexicon::of(languages[i]);
        for (const QString &word : content)
            fit[i] += lexicon.word(word) ? 1 : 0;
    }
    const auto best = std::max_element(fit.cbegin(), fit.cend());
    if (*best <= 0)
        return std::nullopt;
    return languages[std::size_t(best - fit.cbegin())];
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

int starRun(const QList<Token> &list, qsizetype at)
{
    int run = 0;
    while (at + run < list.size() && list[at + run].kind == Token::Emoji &&
           isRatingStar(list[at + run].symbol))
        ++run;
    return run;
}

// Sums the tones of one paragraph's tokens: emoji in any case, words when the language is known.
class Scorer
{
public:
    Scorer(const QList<Token> &list, const QList<QString> &words, std::optional<Language> language)
        : m_tokens(list), m_words(words), m_language(language)
    {
        if (!language)
            return;
        m_rules = &wordsOf(*language);
        m_lexicon = &Lexicon::of(*language);
        const auto contrast = std::find_if(words.cbegin(), words.cend(), [this](const QString &word) {
            return m_rules->contrasts.contains(word);
        });
        m_contrastAt = contrast == words.cend() ? -1 : contrast - words.cbegin();
    }

    double sum() const
    {
        double sum = 0;
        double pendingBoost = 1.0;
        for (qsizetype i = 0; i < m_tokens.size();) {
            if (m_tokens[i].kind == Token::Pause) {
                pendingBoost = 1.0;
                ++i;
                continue;
            }
            // "super" strengthens a word of tone after it, and is praise on its own.
            if (const double boost = boostAt(i); boost != 1.0) {
                pendingBoost *= boost;
                ++i;
                continue;
            }
            qsizetype length = 1;
            double valence = valenceAt(i, length) * pendingBoost;
            pendingBoost = 1.0;
            if (m_contrastAt >= 0)
                valence *= i < m_contrastAt ? beforeContrast : afterContrast;
            sum += valence;
            i += length;
        }
        return sum;
    }

private:
    std::optional<Tone> toneAt(qsizetype at) const
    {
        return m_lexicon && at < m_words.size() ? m_lexicon->toneAt(m_words, at) : std::nullopt;
    }

    // The factor of an intensifier at `at` that a word of tone follows (or that has none of its
    // own); 1 for every other token.
    double boostAt(qsizetype at) const
    {
        if (!m_rules || m_words[at].isEmpty())
            return 1.0;
        const auto booster = m_rules->boosters.constFind(m_words[at]);
        if (booster == m_rules->boosters.cend())
            return 1.0;
        const std::optional<Tone> own = toneAt(at);
        if (own && (own->length > 1 || !toneAt(at + 1)))
            return 1.0;
        return *booster;
    }

    // The valence of what starts at `at` (an emoji, a star rating, a word or phrase of the
    // lexicon), and in `length` the number of tokens it covers.
    double valenceAt(qsizetype at, qsizetype &length) const
    {
        const Token &token = m_tokens[at];
        if (token.kind == Token::Emoji) {
            if (const int run = starRun(m_tokens, at); run > 0) {
                length = run;
                return ratingValence[std::min(run, 5) - 1];
            }
            return emojiValence(token.symbol);
        }
        if (!m_rules)
            return 0;
        if (const int stars = ratingAt(m_tokens, at, *m_rules); stars > 0) {
            length = 2;
            return ratingValence[stars - 1];
        }
        const std::optional<Tone> tone = toneAt(at);
        if (!tone)
            return 0;
        length = tone->length;
        bool negated = tone->negated || deniedBefore(at);
        if (deniedAfter(at + tone->length))
            negated = m_language == Language::Turkish ? !negated : true;
        return negated ? tone->valence * negationFactor : tone->valence;
    }

    // Whether a negator stands within reach before `at`.
    bool deniedBefore(qsizetype at) const
    {
        for (qsizetype i = at - 1, seen = 0; i >= 0 && seen < negationReach; --i) {
            if (m_tokens[i].kind == Token::Pause)
                break;
            if (m_words[i].isEmpty())
                continue;
            if (m_rules->negators.contains(m_words[i]))
                return true;
            ++seen;
        }
        return false;
    }

    // Whether a trailing negator stands within the language's reach from `end` on.
    bool deniedAfter(qsizetype end) const
    {
        for (qsizetype i = end, seen = 0; i < m_tokens.size() && seen < m_rules->trailingReach; ++i) {
            if (m_tokens[i].kind == Token::Pause)
                break;
            if (m_words[i].isEmpty())
                continue;
            if (m_rules->trailingNegators.contains(m_words[i]))
                return true;
            ++seen;
        }
        return false;
    }

    const QList<Token> &m_tokens;
    // The words of the tokens, empty for the other kinds.
    const QList<QString> &m_words;
    std::optional<Language> m_language;
    const LanguageWords *m_rules = nullptr;
    const Lexicon *m_lexicon = nullptr;
    // Where the first contrast word stands, or −1.
    qsizetype m_contrastAt = -1;
};
} // namespace

double score(const QString &text)
{
    const QList<Token> list = tokens(normalised(firstParagraph(text)));
    QList<QString> words;
    for (const Token &token : list)
        words.append(token.kind == Token::Word ? token.text : QString());
    const double sum = Scorer(list, words, detect(words)).sum();
    if (sum == 0)
        return 0;
    return std::clamp(sum / std::sqrt(sum * sum + normalisation), -1.0, 1.0);
}

} // namespace Zarvel::Sentiment
