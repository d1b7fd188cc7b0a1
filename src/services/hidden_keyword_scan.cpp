/*
 * Walks through a list of search terms and reports where a rival ranks in them. walk() fetches the
 * rival's title, gathers tracked terms and store suggestions, then searches each term and emits
 * the growing list of hits. The runner starts and stops that walk, and its failed and finished
 * signals are passed on. hiddenWords() and field() are pure helpers outside the walk: the first
 * takes the hits and the title, the second takes the words that come out.
 */
#include "hidden_keyword_scan.h"

#include "core/graphemes.h"
#include "core/http.h"
#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"
#include "core/words.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace Zarvel {

namespace {
// Counted in user-perceived characters, with the commas included.
constexpr qsizetype fieldLimit = 100;
// Shorter title words ask for no suggestions, which also saves a request for each.
constexpr qsizetype suggestedWord = 3;
constexpr qsizetype hiddenWord = 2;
} // namespace

HiddenKeywordScan::HiddenKeywordScan(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &HiddenKeywordScan::failed);
    connect(&m_runner, &Runner::finished, this, &HiddenKeywordScan::finished);
}

QList<HiddenKeywordScan::Word> HiddenKeywordScan::hiddenWords(const QList<Found> &found, const QString &title)
{
    const QStringList titleWords = Words::split(title, Words::storeIndex());
    const QSet<QString> inTitle(titleWords.cbegin(), titleWords.cend());
    QList<Word> list;
    // Maps each word to its position in the list. The positions hold because the list is only
    // appended to until the sort at the end.
    QHash<QString, qsizetype> index;
    for (const Found &entry : found) {
        for (const QString &word : Words::split(entry.term, Words::storeIndex(hiddenWord))) {
            if (inTitle.contains(word))
                continue;
            const auto it = index.constFind(word);
            if (it == index.cend()) {
                index.insert(word, list.size());
                list.append({word, entry.rank});
            } else {
                // A word seen in several terms keeps its best rank. With the title "editor",
                // "photo editor" at 8 and "photo filter" at 3 give photo 3, then filter 3.
                list[*it].best = std::min(list[*it].best, entry.rank);
            }
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Word &a, const Word &b) { return a.best < b.best; });
    return list;
}

QString HiddenKeywordScan::field(const QList<Word> &hidden)
{
    QString text;
    for (const Word &word : hidden) {
        const QString candidate = text.isEmpty() ? word.word : text + u',' + word.word;
        // A word that does not fit is skipped and the loop goes on, as a later, shorter one may
        // fit: at 95 characters a word of 6 would make 102, while one of 4 makes exactly 100.
        if (Graphemes::count(candidate) <= fieldLimit)
            text = candidate;
    }
    return text;
}

void HiddenKeywordScan::start(TrackedApp rival)
{
    m_runner.launch(&HiddenKeywordScan::walk, this, std::move(rival));
}

void HiddenKeywordScan::stop()
{
    m_runner.stop();
}

QCoro::Task<> HiddenKeywordScan::walk(Run run, TrackedApp rival)
{
    // The country is read for every request: a change during the scan applies to what follows.
    std::optional<StoreApp> record;
    try {
        record = co_await run(StoreAPI::lookup(m_http, rival.id, m_store.country(), run.context()));
    } catch (const Error &) {
        // The stored name serves.
    }
    const QString title = record ? record->trackName : rival.name;
    Q_EMIT titled(title);

    // Tracked terms come first, from the keywords of every app, and suggestions follow. The order
    // here is the search order, and an exact repeat is dropped so that no term is searched twice.
    QStringList terms;
    for (const TrackedKeyword &keyword : m_store.data().keywords) {
        if (keyword.country == m_store.country() && !terms.contains(keyword.term))
            terms.append(keyword.term);
    }
    for (const QString &word : Words::split(title, Words::storeIndex(suggestedWord))) {
        // No handler surrounds this request, unlike the lookup and the searches: an error here
        // leaves the walk before the first search.
        const QStringList phrases = co_await run(
            StoreAPI::suggestions(m_http, word, m_store.country(), rival.platform, run.context()));
        for (const QString &phrase : phrases) {
            if (!terms.contains(phrase))
                terms.append(phrase);
        }
    }

    QList<Found> list;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        // A stop from a slot of `found` comes before the next search is shown.
        run.check();
        Q_EMIT searching(i + 1, terms.size(), terms[i]);
        QList<StoreApp> results;
        try {
            results = co_await run(StoreAPI::search(m_http, terms[i], m_store.country(), rival.platform,
                                                    Ranks::searchDepth, run.context()));
        } catch (const Error &) {
            // A failed search skips its term.
            continue;
        }
        // Without the rival among the results, the term adds nothing and no signal is sent.
        const std::optional<qint64> rank = Ranks::positionOf(results, rival.id);
        if (!rank)
            continue;
        list.append({terms[i], *rank});
        // Sorted after every hit because the whole list is emitted each time. Being stable, the
        // sort keeps terms of equal rank in the order they were searched.
        std::stable_sort(list.begin(), list.end(),
                         [](const Found &a, const Found &b) { return a.rank < b.rank; });
        Q_EMIT found(list);
    }
}

} // namespace Zarvel
