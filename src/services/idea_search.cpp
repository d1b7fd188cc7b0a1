#include "idea_search.h"

#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"

namespace Zarvel {

namespace {
} // namespace

IdeaSearch::IdeaSearch(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &IdeaSearch::failed);
    connect(&m_runner, &Runner::finished, this, &IdeaSearch::finished);
}

void IdeaSearch::start(QString seed, Platform platform)
{
    m_runner.launch(&IdeaSearch::walk, this, std::move(seed), platform);
}

QCoro::Task<> IdeaSearch::walk(Run run, QString seed, Platform platform)
{
    const QStringList phrases =
        co_await run(StoreAPI::suggestions(m_http, seed, m_store.country(), platform, run.context()));
    for (const QString &phrase : phrases) {
        QList<StoreApp> results;
        try {
            // The country of the moment: a change during the run applies to the rest of it.
            results = co_await run(StoreAPI::search(m_http, phrase, m_store.country(), platform,
                                                    Ranks::searchDepth, run.context()));
        } catch (const Error &) {
            // A failed search still lists the phrase, with the estimates of no results.
        }
        Q_EMIT found({phrase, StoreAPI::popularityEstimate(results, phrase), StoreAPI::difficulty(results)});
    }
}

} // namespace Zarvel
