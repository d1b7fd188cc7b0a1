/*
 * Fills a keyword field greedily, from the best-scored keyword to the worst. keywordField() ranks
 * the keywords by score(), splits each into words and adds those that are new and still fit. The
 * set of taken words links the steps: it starts with the title and subtitle and grows with each
 * word added, so nothing is spent twice.
 */
#include "insights.h"

#include "core/graphemes.h"
#include "core/words.h"

#include <QSet>

#include <algorithm>

namespace Zarvel::Insights {

namespace {
constexpr double absentPopularity = 20;
// Already halved, so it stands for a difficulty of 50.
constexpr double absentDifficultyPart = 25;
// Keywords outside the top ten have the most to gain.
constexpr double outsideTopTenBonus = 10;

bool isStopWord(const QString &word)
{
    static const QSet<QString> stopWords = {
        QStringLiteral("the"),  QStringLiteral("and"), QStringLiteral("for"), QStringLiteral("app"),
        QStringLiteral("a"),    QStringLiteral("an"),  QStringLiteral("of"),  QStringLiteral("to"),
        QStringLiteral("with"), QStringLiteral("ve"),  QStringLiteral("ile"), QStringLiteral("için"),
    };
    return stopWords.contains(word);
}

double score(const TrackedKeyword &keyword)
{
    const double popularity = keyword.popularity ? double(*keyword.popularity) : absentPopularity;
    const double difficulty = keyword.difficulty ? double(*keyword.difficulty) * 0.5 : absentDifficultyPart;
    const std::optional<qint64> rank = keyword.currentRank();
    // A keyword without a rank gets the bonus too. Popularity 60 and difficulty 40 score 60 - 20 +
    // 10 = 50 at rank 12, but 40 at rank 3.
    const double bonus = rank && *rank <= 10 ? 0 : outsideTopTenBonus;
    return popularity - difficulty + bonus;
}

// Words are compared in one normalisation form, so composed and decomposed accents meet.
QString key(const QString &word)
{
    return word.normalized(QString::NormalizationForm_C);
}
} // namespace

KeywordFieldSuggestion keywordField(const QList<TrackedKeyword> &keywords, const QString &title,
                                    const QString &subtitle, qsizetype limit)
{
    QSet<QString> taken;
    for (const QString &word :
         Words::split(title, Words::storeIndex()) + Words::split(subtitle, Words::storeIndex()))
        taken.insert(key(word));

    // The pointers refer into the caller's list, which must stay unchanged during the call.
    QList<std::pair<double, const TrackedKeyword *>> order;
    order.reserve(keywords.size());
    for (const TrackedKeyword &keyword : keywords)
        order.append({score(keyword), &keyword});
    // Stable, so keywords of equal score keep the caller's order.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });

    KeywordFieldSuggestion result;
    for (const auto &entry : std::as_const(order)) {
        for (const QString &word : Words::split(entry.second->term, Words::storeIndex())) {
            // A plural whose singular is already taken adds nothing to the search index.
            if (const qsizetype length = Graphemes::count(word); length >= 5) {
                // For "games" the stem is "game", and the word is skipped if that is taken. The
                // length is counted in user-perceived characters, while the stem's own size finds
                // where the rest begins.
                const QString stem = Graphemes::left(word, length - 1);
                if (QStringView(word).mid(stem.size()) == u"s" && taken.contains(key(stem)))
                    continue;
            }
            if (taken.contains(key(word)) || isStopWord(key(word)))
                continue;
            const QString candidate = result.field.isEmpty() ? word : result.field + u',' + word;
            // With limit 10 and "photo" in the field, "editor" would make 12 and is dropped, yet a
            // later "edit" makes 10 and fits. A dropped word is not marked as taken, so its next
            // appearance is tried again.
            if (Graphemes::count(candidate) <= limit) {
                result.field = candidate;
                result.used.append(word);
                taken.insert(key(word));
            } else {
                result.dropped.append(word);
            }
        }
    }
    return result;
}

} // namespace Zarvel::Insights
