/*
 * Finds search phrases and rates them from store data. A request for suggestions goes to the hints
 * service first; when its property list yields no phrase, one ordinary search runs and the seed is
 * joined to words from the app names it returns. The two scores are arithmetic over results the
 * caller already holds, and keyword candidates come from an app's own name and description without
 * a request. Both ways of making phrases filter text through the same word splitter and rank it in
 * a Tally, so equal scores keep the order in which terms were first met.
 */
#include "graphemes.h"
#include "http.h"
#include "property_list.h"
#include "store_api.h"
#include "words.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace Zarvel::StoreAPI {

namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype maxHints = 15;
constexpr qsizetype maxFallbackPhrases = 12;
constexpr int fallbackSearchLimit = 30;
constexpr int descriptionCharacters = 2500;
constexpr qsizetype shortestWord = 3;

struct Storefront
{
    const char *code;
    int number;
};
// Codes are compared exactly, so a country must arrive in lower case to find its row.
constexpr Storefront storefronts[] = {
    {"us", 143441}, {"tr", 143480}, {"gb", 143444}, {"de", 143443}, {"fr", 143442}, {"es", 143454},
    {"it", 143450}, {"jp", 143462}, {"ca", 143455}, {"au", 143460}, {"br", 143503}, {"nl", 143452},
    {"kr", 143466}, {"cn", 143465}, {"in", 143467}, {"mx", 143468}, {"ru", 143469}, {"se", 143456},
};
constexpr int defaultStorefront = 143441;

// Words that never make a phrase of the suggestions' fallback.
const QSet<QString> hintStopWords = {u"the"_s, u"and"_s, u"for"_s, u"with"_s, u"app"_s, u"&"_s,
                                     u"-"_s,   u"–"_s,   u"|"_s,   u":"_s,    u"of"_s,  u"to"_s,
                                     u"a"_s,   u"by"_s,  u"pro"_s, u"de"_s,   u"ve"_s};

// Words that never make a keyword candidate.
const QSet<QString> candidateStopWords = {
    u"the"_s,  u"and"_s,  u"for"_s,   u"with"_s, u"app"_s,  u"your"_s, u"you"_s,   u"are"_s,  u"can"_s,
    u"all"_s,  u"our"_s,  u"from"_s,  u"this"_s, u"that"_s, u"more"_s, u"into"_s,  u"any"_s,  u"has"_s,
    u"have"_s, u"will"_s, u"not"_s,   u"but"_s,  u"get"_s,  u"use"_s,  u"its"_s,   u"it's"_s, u"new"_s,
    u"one"_s,  u"just"_s, u"what"_s,  u"how"_s,  u"who"_s,  u"when"_s, u"also"_s,  u"over"_s, u"make"_s,
    u"like"_s, u"each"_s, u"every"_s, u"than"_s, u"them"_s, u"they"_s, u"their"_s, u"out"_s,  u"up"_s,
    u"we"_s,   u"is"_s,   u"in"_s,    u"on"_s,   u"of"_s,   u"to"_s,   u"a"_s,     u"an"_s,   u"or"_s,
    u"by"_s,   u"be"_s,   u"as"_s,    u"at"_s,   u"so"_s,   u"if"_s,   u"no"_s,    u"do"_s,   u"pro"_s,
    u"free"_s, u"lite"_s, u"plus"_s,  u"de"_s,   u"ve"_s,   u"ile"_s,  u"için"_s,  u"bir"_s,  u"bu"_s,
    u"da"_s,   u"çok"_s};

// Kept words of a text: lower-cased, three or more characters, not stop words, repeats kept.
QStringList wordsOf(const QString &text, bool withDigits, const QSet<QString> &stopWords)
{
    return Words::split(text, {withDigits, shortestWord, stopWords});
}

// Scores in the order terms first appear; ties keep that order.
class Tally
{
public:
    // The first add fixes a term's place in the order; later ones only raise its score.
    void add(const QString &term, double amount)
    {
        auto it = m_scores.find(term);
        if (it == m_scores.end()) {
            m_order.append(term);
            it = m_scores.insert(term, 0.0);
        }
        *it += amount;
    }

    // A score equal to the minimum passes. The stable sort starts from first-met order, which is
    // what keeps ties in that order.
    QStringList best(double minimum, qsizetype max) const
    {
        QStringList terms;
        for (const QString &term : m_order) {
            if (m_scores.value(term) >= minimum)
                terms.append(term);
        }
        std::stable_sort(terms.begin(), terms.end(),
                         [this](const QString &a, const QString &b) { return m_scores[a] > m_scores[b]; });
        // A negative length would make mid return the whole list, so it is raised to zero.
        return terms.mid(0, std::max<qsizetype>(max, 0));
    }

private:
    QHash<QString, double> m_scores;
    // Holds each term once; the hash beside it has no order of its own.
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
    // One entry that is not a dictionary voids the whole answer, while an entry whose term is
    // missing or not a string is merely skipped below.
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
            // This is a substring test, not a word match: the seed "photo editor" rules out "edit"
            // as well as "photo".
            if (!base.contains(word))
                counts.add(base + u' ' + word, 1);
        }
    }
    // Each phrase has a count of at least 1, so the minimum drops nothing and only the maximum
    // cuts. For the seed "photo", the names "Photo Collage" and "Collage Maker" give "photo
    // collage" with 2, then "photo maker" with 1.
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

QCoro::Task<QStringList> suggestions(Http::Client &http, QString seed, QString country, Platform platform,
                                     QPointer<QObject> context)
{
    // The pointer turns null when its object is destroyed, which afterwards looks the same as no
    // context given. Noting the difference before the first co_await keeps the two cases apart.
    const bool cancellable = !context.isNull();
    Http::Request request;
    request.url = http.url(
        Http::Service::Hints, QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints"),
        {{QStringLiteral("clientApplication"), QStringLiteral("Software")}, {QStringLiteral("term"), seed}});
    request.headers = {{"X-Apple-Store-Front", storefront(country).toLatin1()}};
    request.context = context;
    QStringList hints;
    try {
        hints = hintPhrases((co_await http.send(request)).body, seed);
    } catch (const Http::TransportError &) {
        // The search below stands in for the hints.
    }
    if (!hints.isEmpty())
        co_return hints.mid(0, maxHints);
    // The context died during the hints request, so the second request is not started. A call made
    // without a context goes on to the search.
    if (cancellable && !context)
        co_return {};

    QList<StoreApp> results;
    try {
        results = co_await search(http, seed, country, platform, fallbackSearchLimit, context);
    } catch (const Error &) {
        // Suggestions only add to what the user types: none is no failure.
        co_return {};
    }
    co_return fallbackPhrases(seed, results);
}

// Averages the base-10 logarithm of the rating counts and maps 0 to 6 onto 0 to 100. If each app
// has 1000 ratings, the mean is 3 and the score 50; a mean of a million or more reaches 100.
int difficulty(const QList<StoreApp> &results)
{
    if (results.isEmpty())
        return 0;
    const QList<StoreApp> top = results.mid(0, 10);
    double sum = 0;
    // A missing or zero count is taken as 1, which adds 0; the logarithm of zero would be minus
    // infinity.
    for (const StoreApp &app : top)
        sum += std::log10(double(std::max<qint64>(app.userRatingCount.value_or(0), 1)));
    // Divides by the apps present, so a search with fewer than ten results is not pulled down by
    // empty places.
    const double mean = sum / double(top.size());
    return std::clamp(int(mean / 6 * 100), 0, 100);
}

// Adds three shares: up to 0.35 for 200 results, 0.5 when the strongest of the first three apps
// has a million ratings, and 0.15 for a single word. With 100 results, a leader at 1000 ratings
// and one word, 0.175 + 0.25 + 0.15 gives 57 after truncation. The clamp holds larger inputs at
// 100.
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
    // One mention scores 1.0 and misses the minimum of 2.0 below, so a word found only in the
    // description must occur twice. A name word passes by itself with 5.0.
    for (const QString &word : descriptionWords)
        scores.add(word, 1.0);
    // Neighbours are taken after filtering, so "photos and videos" yields "photos videos". A pair
    // needs two occurrences, 2.4 in all, unless the name has it too.
    for (qsizetype i = 0; i + 1 < descriptionWords.size(); ++i) {
        if (descriptionWords[i] != descriptionWords[i + 1])
            scores.add(descriptionWords[i] + u' ' + descriptionWords[i + 1], 1.2);
    }
    // Name pairs outweigh single name words, 6.0 to 5.0. Being added last, they come after earlier
    // terms of equal score.
    for (qsizetype i = 0; i + 1 < nameWords.size(); ++i)
        scores.add(nameWords[i] + u' ' + nameWords[i + 1], 6.0);
    return scores.best(2.0, max);
}

} // namespace Zarvel::StoreAPI
