/*
 * Scores how well two versions of an app's listing texts cover each tracked keyword, and turns the
 * difference into an estimated rank and a reason to show. run() calls rowFor() for each keyword,
 * which calls match() on both versions and picks the estimate from the two scores. Keyword terms
 * and listing texts go through the same splitting and plural trimming, so their words can be
 * compared as plain strings. load() and save() keep the pair of listings in the preferences as
 * JSON text.
 */
#include "simulator.h"

#include "core/graphemes.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "core/ranks.h"
#include "core/words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zarvel::Simulator {

namespace {
constexpr double phraseBonus = 0.5;
constexpr double unchangedBelow = 0.01;
// The same as a difficulty of 50 at the factor below: 50 × 2.4 = 120.
constexpr double unknownDifficultyBase = 120.0;
constexpr double difficultyFactor = 2.4;
constexpr qint64 minimumDifficulty = 5;
constexpr qint64 bestNewMatchRank = 5;
constexpr qint64 lastRank = Ranks::searchDepth;
// One place past the last rank, so that a gain can lift a keyword without a rank into range.
constexpr qint64 unrankedRank = Ranks::searchDepth + 1;
// Each point of score gained moves a rank by this factor.
constexpr double rankFactorPerPoint = 0.6;

const QSet<QString> &stopWords()
{
    // Looked up with words already passed through normalized(), so entries must be in that form:
    // "this" would never match, since it arrives as "thi".
    static const QSet<QString> words = {
        QStringLiteral("the"), QStringLiteral("and"), QStringLiteral("for"),  QStringLiteral("of"),
        QStringLiteral("to"),  QStringLiteral("a"),   QStringLiteral("an"),   QStringLiteral("with"),
        QStringLiteral("ve"),  QStringLiteral("ile"), QStringLiteral("için"), QStringLiteral("&"),
    };
    return words;
}

// Keeps order and repeats, which the phrase test in match() and its division by the word count
// rely on.
QStringList normalizedTokens(const QString &text)
{
    QStringList words = Words::split(text, Words::storeIndex());
    for (QString &word : words)
        word = normalized(word);
    return words;
}

QSet<QString> normalizedSet(const QString &text)
{
    const QStringList words = normalizedTokens(text);
    return QSet<QString>(words.begin(), words.end());
}

qint64 roundHalfAway(double value)
{
    return qint64(std::round(value));
}

QString joinedWords(const Match &match, const std::function<bool(const QString &, Field)> &keep)
{
    QStringList words;
    for (const auto &[word, field] : match.fields) {
        if (keep(word, field))
            words.append(word);
    }
    return words.join(QStringLiteral(", "));
}

// Compares the scores in a fixed order: the zero cases come first because the new-match estimate
// divides by the new score and the last two branches assume a match on both sides.
Row rowFor(const TrackedKeyword &keyword, const Listing &old, const Listing &edited)
{
    Row row{keyword, match(keyword.term, old), match(keyword.term, edited), std::nullopt, {}};
    const double o = row.oldMatch.score;
    const double n = row.newMatch.score;
    const std::optional<qint64> cur = keyword.currentRank();
    const auto missing = [](const QString &, Field field) { return field == Field::none; };

    if (n == 0 && o > 0) {
        // The rank stays absent here: a lost match counts as dropping out of the list.
        row.reason = fill(tx("Silindi: %@"), joinedWords(row.newMatch, missing));
    } else if (n == 0) {
        row.estRank = cur;
        const QString words = joinedWords(row.newMatch, missing);
        // No word is missing when the term held nothing but stop words, as match() then returns no
        // fields.
        row.reason = words.isEmpty() ? tx("Eşleşmiyor") : fill(tx("Eksik: %@"), words);
    } else if (o == 0) {
        const double base = keyword.difficulty
                                ? double(std::max(*keyword.difficulty, minimumDifficulty)) * difficultyFactor
                                : unknownDifficultyBase;
        // A difficulty of 50 and a score of 3 give 120 / 3 = 40. A difficulty of 1 is raised to 5,
        // giving 12 / 3 = 4, which is held at 5.
        const qint64 e = std::max(roundHalfAway(base / n), bestNewMatchRank);
        // A new match never worsens the known rank: at rank 3 an estimate of 40 stays 3. Without a
        // rank the estimate stops at the last one.
        row.estRank = std::min(e, cur.value_or(lastRank));
        Field lowest = Field::none;
        if (!row.newMatch.fields.isEmpty()) {
            lowest = std::min_element(row.newMatch.fields.begin(), row.newMatch.fields.end(),
                                      [](const auto &a, const auto &b) { return a.second < b.second; })
                         ->second;
        }
        row.reason = fill(tx("Yeni eşleşme: %@"), label(lowest));
    } else if (std::abs(n - o) < unchangedBelow) {
        // Also reached when two words trade title and subtitle: the sum stays the same, so the row
        // reads as unchanged.
        row.estRank = cur;
        row.reason = tx("Değişmedi");
    } else {
        const double c = double(cur.value_or(unrankedRank));
        // From rank 50, a score going from 2 to 3 gives 50 × 0.6 = 30; going from 3 to 2 gives 50
        // / 0.6, rounded to 83.
        const qint64 e = roundHalfAway(c * std::pow(rankFactorPerPoint, n - o));
        // Past the last rank the estimate stays absent. The floor is needed because rank 1 with a
        // gain of 2 gives 0.36, which rounds to 0.
        if (e <= lastRank)
            row.estRank = std::max<qint64>(e, 1);
        QStringList moves;
        for (const auto &[word, field] : row.newMatch.fields) {
            const Field before = row.oldMatch.fieldOf(word);
            if (before != field)
                moves.append(fill(tx("%@: %@ → %@"), word, label(before), label(field)));
        }
        // With each word still in its old field, the sum and divisor are equal, so only the phrase
        // bonus can have changed the score.
        row.reason = moves.isEmpty() ? tx("Kelime sırası değişti") : moves.join(QStringLiteral(" · "));
    }
    return row;
}

QJsonObject toJson(const Listing &listing)
{
    return QJsonObject{{QStringLiteral("title"), listing.title},
                       {QStringLiteral("subtitle"), listing.subtitle},
                       {QStringLiteral("keywords"), listing.keywords}};
}

std::optional<Listing> listingFrom(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue title = object.value(QStringLiteral("title"));
    const QJsonValue subtitle = object.value(QStringLiteral("subtitle"));
    const QJsonValue keywords = object.value(QStringLiteral("keywords"));
    // An empty text is accepted, but a missing key or another type rejects the whole listing.
    if (!title.isString() || !subtitle.isString() || !keywords.isString())
        return std::nullopt;
    return Listing{title.toString(), subtitle.toString(), keywords.toString()};
}

QString preferenceKey(qint64 appId)
{
    return QStringLiteral("sim.") + QString::number(appId);
}
} // namespace

QString label(Field field)
{
    switch (field) {
    case Field::none:
        return tx("yok");
    case Field::keywords:
        return tx("kelime alanı");
    case Field::subtitle:
        return tx("alt başlık");
    case Field::title:
        return tx("başlık");
    }
    return {};
}

Field Match::fieldOf(const QString &word) const
{
    for (const auto &entry : fields) {
        if (entry.first == word)
            return entry.second;
    }
    return Field::none;
}

QString normalized(const QString &word)
{
    // Words that are not plurals are cut too ("canvas" becomes "canva"); they still match because
    // both sides of a comparison are cut alike.
    if (word.endsWith(u's') && !word.endsWith(QStringLiteral("ss")) && Graphemes::count(word) > 3)
        return word.chopped(1);
    return word;
}

Match match(const QString &term, const Listing &listing)
{
    QStringList words;
    for (const QString &word : normalizedTokens(term)) {
        if (!stopWords().contains(word))
            words.append(word);
    }
    if (words.isEmpty())
        return {};

    const QSet<QString> title = normalizedSet(listing.title);
    const QSet<QString> subtitle = normalizedSet(listing.subtitle);
    const QSet<QString> keywords = normalizedSet(listing.keywords);
    Match result;
    bool missing = false;
    int sum = 0;
    for (const QString &word : std::as_const(words)) {
        if (std::any_of(result.fields.cbegin(), result.fields.cend(),
                        [&word](const auto &entry) { return entry.first == word; }))
            continue;
        // Tested from the highest weight down, so a word in several fields counts once, for its
        // best.
        const Field field = title.contains(word)      ? Field::title
                            : subtitle.contains(word) ? Field::subtitle
                            : keywords.contains(word) ? Field::keywords
                                                      : Field::none;
        result.fields.append({word, field});
        missing = missing || field == Field::none;
        sum += int(field);
    }
    // The score stays 0 but the fields are returned filled, since rowFor() names the missing words
    // from them.
    if (missing)
        return result;

    // A repeated word counts once in the sum but every time in the division.
    result.score = double(sum) / double(words.size());
    // Two words both in the title average 3, and 3.5 when they stand there side by side in the
    // term's order. The phrase must lie within one field.
    if (words.size() >= 2) {
        const QString phrase = words.join(u' ');
        if (normalizedTokens(listing.title).join(u' ').contains(phrase) ||
            normalizedTokens(listing.subtitle).join(u' ').contains(phrase))
            result.score += phraseBonus;
    }
    return result;
}

QStringList wasted(const Listing &listing)
{
    const QSet<QString> shown = normalizedSet(listing.title) + normalizedSet(listing.subtitle);
    QSet<QString> seen;
    QStringList result;
    for (const QString &word : Words::split(listing.keywords, Words::storeIndex())) {
        const QString key = normalized(word);
        if (shown.contains(key) || seen.contains(key) || stopWords().contains(key))
            result.append(word);
        // Added only after the test, so the first of several equal words is kept: "filter,filters"
        // reports "filters", in its original spelling.
        seen.insert(key);
    }
    return result;
}

QList<Row> run(const QList<TrackedKeyword> &keywords, const Listing &old, const Listing &edited)
{
    QList<Row> rows;
    rows.reserve(keywords.size());
    for (const TrackedKeyword &keyword : keywords)
        rows.append(rowFor(keyword, old, edited));
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        const double changeA = std::abs(a.newMatch.score - a.oldMatch.score);
        const double changeB = std::abs(b.newMatch.score - b.oldMatch.score);
        // Compared exactly, as a tolerance would break the consistent ordering the sort requires.
        // Full ties keep the order of the input.
        if (changeA != changeB)
            return changeA > changeB;
        return a.keyword.popularity.value_or(0) > b.keyword.popularity.value_or(0);
    });
    return rows;
}

std::optional<std::pair<Listing, Listing>> load(const Preferences &preferences, qint64 appId)
{
    const QJsonValue stored = preferences.value(preferenceKey(appId));
    // The pair is stored as a string of JSON text, not as a nested array, so it is parsed
    // separately. If either listing is unusable, both are dropped.
    if (!stored.isString())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 2)
        return std::nullopt;
    const std::optional<Listing> old = listingFrom(document.array().at(0));
    const std::optional<Listing> edited = listingFrom(document.array().at(1));
    if (!old || !edited)
        return std::nullopt;
    return std::pair{*old, *edited};
}

void save(Preferences &preferences, qint64 appId, const Listing &old, const Listing &edited)
{
    // The order in the array is the only thing telling the two apart: load() reads the current
    // listing at 0 and the edited one at 1.
    const QByteArray bytes =
        QJsonDocument(QJsonArray{toJson(old), toJson(edited)}).toJson(QJsonDocument::Compact);
    preferences.setValue(preferenceKey(appId), QString::fromUtf8(bytes));
}

} // namespace Zarvel::Simulator
