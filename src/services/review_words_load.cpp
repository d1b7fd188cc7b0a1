/*
 * Finds the terms that recur across the reviews of all tracked apps. start() launches read(),
 * which collects every app's reviews before countWords() runs once over the lot, so a term can
 * reach the threshold through several apps together. An exception while reading skips the count,
 * and no partial result is emitted.
 */
#include "review_words_load.h"

#include "core/insights_feeds.h"
#include "core/store.h"
#include "core/words.h"

#include <QHash>

#include <algorithm>

namespace Zarvel {

namespace {
constexpr int reviewPages = 2;
constexpr qint64 minimumCount = 3;
constexpr qsizetype maxWords = 60;
} // namespace

ReviewWordsLoad::ReviewWordsLoad(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ReviewWordsLoad::failed);
    connect(&m_runner, &Runner::finished, this, &ReviewWordsLoad::finished);
}

QList<ReviewWordsLoad::WordCount> ReviewWordsLoad::countWords(const QList<Review> &reviews)
{
    QHash<QString, qint64> counts;
    for (const Review &review : reviews) {
        const QStringList words = Words::split(review.title + u' ' + review.body, Words::outsideText());
        for (const QString &word : words)
            counts[word] += 1;
        // Two words that stand side by side in two reviews score 4 as a pair but 2 each alone, so
        // just the pair passes the threshold. A single word makes no pair.
        for (qsizetype k = 0; k + 1 < words.size(); ++k)
            counts[words[k] + u' ' + words[k + 1]] += 2;
    }
    QList<WordCount> kept;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= minimumCount)
            kept.append({it.key(), it.value()});
    }
    // Ties are broken by term because a QHash iterates in no fixed order; without that, the order
    // and the terms that survive the cut could differ between runs.
    std::sort(kept.begin(), kept.end(), [](const WordCount &a, const WordCount &b) {
        return a.count != b.count ? a.count > b.count : a.term < b.term;
    });
    return kept.mid(0, maxWords);
}

void ReviewWordsLoad::start()
{
    m_runner.launch(&ReviewWordsLoad::read, this);
}

QCoro::Task<> ReviewWordsLoad::read(Run run)
{
    QList<Review> all;
    const QList<TrackedApp> apps = m_store.data().apps;
    for (const TrackedApp &app : apps)
        all += co_await run(Insights::reviews(m_http, app.id, m_store.country(), reviewPages, run.context()));
    Q_EMIT counted(countWords(all));
}

} // namespace Zarvel
