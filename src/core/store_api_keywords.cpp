#include "graphemes.h"
#include "http.h"
#include "property_list.h"
#include "store_api.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace Zarvel::StoreAPI {

namespace {

constexpr qsizetype maxHints = 15;
constexpr qsizetype maxFallbackPhrases = 12;
constexpr int fallbackSearchLimit = 30;
constexpr int descriptionCharacters = 2500;

struct Storefront
{
    const char *code;
    int number;
};
constexpr Storefront storefronts[] = {
    {"us", 143441}, {"tr", 143480}, {"gb", 143444}, {"de", 143443}, {"fr", 143442}, {"es", 143454},
    {"it", 143450}, {"jp", 143462}, {"ca", 143455}, {"au", 143460}, {"br", 143503}, {"nl", 143452},
    {"kr", 143466}, {"cn", 143465}, {"in", 143467}, {"mx", 143468}, {"ru", 143469}, {"se", 143456},
};
constexpr int defaultStorefront = 143441;

// Words that never make a phrase of the suggestions' fallback.
constexpr QStringView hintStopWords[] = {u"the", u"and", u"for", u"with", u"app", u"&",   u"-",  u"–", u"|",
                                         u":",   u"of",  u"to",  u"a",    u"by",  u"pro", u"de", u"ve"};

// Words that never make a keyword candidate.
constexpr QStringView candidateStopWords[] = {
    u"the",  u"and",  u"for",  u"with", u"app",  u"your",  u"you",  u"are",  u"can",  u"all",   u"our",
    u"from", u"this", u"that", u"more", u"into", u"any",   u"has",  u"have", u"will", u"not",   u"but",
    u"get",  u"use",  u"its",  u"it's", u"new",  u"one",   u"just", u"what", u"how",  u"who",   u"when",
    u"also", u"over", u"make", u"like", u"each", u"every", u"than", u"them", u"they", u"their", u"out",
    u"up",   u"we",   u"is",   u"in",   u"on",   u"of",    u"to",   u"a",    u"an",   u"or",    u"by",
    u"be",   u"as",   u"at",   u"so",   u"if",   u"no",    u"do",   u"pro",  u"free", u"lite",  u"plus",
    u"de",   u"ve",   u"ile",  u"için", u"bir",  u"bu",    u"da",   u"çok"};

template <std::size_t N> bool isStopWord(const QStringView (&list)[N], QStringView word)
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// The first code point of a user-perceived character decides what the character is.
char32_t firstCodePoint(QStringView character)
{
    if (character.size() > 1 && character[0].isHighSurrogate() && character[1].isLowSurrogate())
        return QChar::surrogateToUcs4(character[0], character[1]);
    return character[0].unicode();
}

bool isLetter(char32_t c)
{
    return u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC);
}

bool isNumber(char32_t c)
{
    return u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

struct Piece
{
    QString text;
    int characters = 0;
};

// The runs of letters (and of digits, when `withDigits`) of a text; the characters between them
// only separate.
QList<Piece> piecesOf(const QString &text, bool withDigits)
{
    QList<Piece> pieces;
    Piece current;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > from; from = to, to = finder.toNextBoundary()) {
        const QStringView character = QStringView(text).mid(from, to - from);
        const char32_t c = firstCodePoint(character);
        if (isLetter(c) || (withDigits && isNumber(c))) {
            current.text += character;
            ++current.characters;
        } else if (current.characters > 0) {
            pieces.append(std::exchange(current, {}));
        }
    }
    if (current.characters > 0)
        pieces.append(current);
    return pieces;
}

// Kept words of a text: lower-cased, three or more characters, not stop words, repeats kept.
template <std::size_t N>
QStringList wordsOf(const QString &text, bool withDigits, const QStringView (&stopWords)[N])
{
    QStringList words;
    for (const Piece &piece : piecesOf(text.toLower(), withDigits)) {
        if (piece.characters >= 3 && !isStopWord(stopWords, piece.text))
            words.append(piece.text);
    }
    return words;
}

// Scores in the order terms first appear; ties keep that order.
class Tally
{
public:
    void add(const QString &term, double amount)
    {
        auto it = m_scores.find(term);
        if (it == m_scores.end()) {
            m_order.append(term);
            it = m_scores.insert(term, 0.0);
        }
        *it += amount;
    }

    QStringList best(double minimum, qsizetype max) const
    {
        QStringList terms;
        for (const QString &term : m_order) {
            if (m_scores.value(term) >= minimum)
                terms.append(term);
        }
        std::stable_sort(terms.begin(), terms.end(),
                         [this](const QString &a, const QString &b) { return m_scores[a] > m_scores[b]; });
        return terms.mid(0, std::max<qsizetype>(max, 0));
    }

private:
    QHash<QString, double> m_scores;
    QStringList m_order;
};

// The hint phrases of an answer other than the seed itself; empty when the answer is unreadable.
QStringList hintPhrases(const QByteArray &body, const QString &seed)
{
    const std::optional<QVariant> root = PropertyList::read(body);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return {};
    const QVariant hints = root->toMap().value(QStringLiteral("hints"));
    if (hints.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList entries = hints.toList();
    if (!std::all_of(entries.cbegin(), entries.cend(),
                     [](const QVariant &entry) { return entry.typeId() == QMetaType::QVariantMap; }))
        return {};
    const QString lowerSeed = seed.toLower();
    QStringList phrases;
    for (const QVariant &entry : entries) {
        const QVariant term = entry.toMap().value(QStringLiteral("term"));
        if (term.typeId() != QMetaType::QString)
            continue;
        const QString phrase = term.toString();
        if (!phrase.isEmpty() && phrase.toLower() != lowerSeed)
            phrases.append(phrase);
    }
    return phrases;
}

// Phrases of the seed and a word from the names of the apps that a search for the seed returns.
QStringList fallbackPhrases(const QString &seed, const QList<StoreApp> &results)
{
    const QString base = seed.toLower();
    Tally counts;
    for (const StoreApp &app : results) {
        for (const QString &word : wordsOf(app.trackName, true, hintStopWords)) {
            if (!base.contains(word))
                counts.add(base + u' ' + word, 1);
        }
    }
    return counts.best(1, maxFallbackPhrases);
}

} // namespace

QString storefront(const QString &country)
{
    int number = defaultStorefront;
    for (const Storefront &row : storefronts) {
        if (country == QLatin1String(row.code))
            number = row.number;
    }
    return QString::number(number) + QStringLiteral(",29");
}

QCoro::Task<QStringList> suggestions(QString seed, QString country, Platform platform,
                                     QPointer<QObject> context)
{
    const bool cancellable = !context.isNull();
    Http::Request request;
    request.url = Http::url(
        Http::Service::Hints, QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints"),
        {{QStringLiteral("clientApplication"), QStringLiteral("Software")}, {QStringLiteral("term"), seed}});
    request.headers = {{"X-Apple-Store-Front", storefront(country).toLatin1()}};
    request.context = context;
    QStringList hints;
    try {
        hints = hintPhrases((co_await Http::send(request)).body, seed);
    } catch (const Http::TransportError &) {
    }
    if (!hints.isEmpty())
        co_return hints.mid(0, maxHints);
    if (cancellable && !context)
        co_return {};

    QList<StoreApp> results;
    try {
        results = co_await search(seed, country, platform, fallbackSearchLimit, context);
    } catch (const Error &) {
        co_return {};
    }
    co_return fallbackPhrases(seed, results);
}

int difficulty(const QList<StoreApp> &results)
{
    if (results.isEmpty())
        return 0;
    const QList<StoreApp> top = results.mid(0, 10);
    double sum = 0;
    for (const StoreApp &app : top)
        sum += std::log10(double(std::max<qint64>(app.userRatingCount.value_or(0), 1)));
    const double mean = sum / double(top.size());
    return std::clamp(int(mean / 6 * 100), 0, 100);
}

int popularityEstimate(const QList<StoreApp> &results, const QString &term)
{
    const qsizetype n = results.size();
    double leader = 0;
    if (n > 0) {
        qint64 most = 0;
        for (const StoreApp &app : results.mid(0, 3))
            most = std::max(most, app.userRatingCount.value_or(0));
        leader = std::log10(double(std::max<qint64>(most, 1))) / 6 * 0.5;
    }
    const double words = term.split(u' ', Qt::SkipEmptyParts).size() <= 1 ? 0.15 : 0;
    const double popularity = (double(n) / 200 * 0.35 + leader + words) * 100;
    return std::clamp(int(popularity), 5, 100);
}

QStringList candidateTerms(const QString &name, const std::optional<QString> &description, int max)
{
    Tally scores;
    const QStringList nameWords = wordsOf(name, false, candidateStopWords);
    for (const QString &word : nameWords)
        scores.add(word, 5.0);
    const QStringList descriptionWords = wordsOf(
        Graphemes::left(description.value_or(QString()), descriptionCharacters), false, candidateStopWords);
    for (const QString &word : descriptionWords)
        scores.add(word, 1.0);
    for (qsizetype i = 0; i + 1 < descriptionWords.size(); ++i) {
        if (descriptionWords[i] != descriptionWords[i + 1])
            scores.add(descriptionWords[i] + u' ' + descriptionWords[i + 1], 1.2);
    }
    for (qsizetype i = 0; i + 1 < nameWords.size(); ++i)
        scores.add(nameWords[i] + u' ' + nameWords[i + 1], 6.0);
    return scores.best(2.0, max);
}

} // namespace Zarvel::StoreAPI
