#include "gap_scan.h"

#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"

#include <chrono>

namespace Zarvel {

namespace {
constexpr int maxTerms = 20;
constexpr std::chrono::milliseconds pauseAfterSearch(300);
} // namespace

GapScan::GapScan(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &GapScan::failed);
    connect(&m_runner, &Runner::finished, this, &GapScan::finished);
}

void GapScan::start(TrackedApp rival, TrackedApp own)
{
    m_runner.launch(&GapScan::walk, this, std::move(rival), std::move(own));
}

QCoro::Task<> GapScan::walk(Run run, TrackedApp rival, TrackedApp own)
{
    std::optional<StoreApp> record;
    try {
        record = co_await run(StoreAPI::lookup(m_http, rival.id, m_store.country(), run.context()));
    } catch (const Error &) {
        // Without a record the tracked name stands in, without a description.
    }
    const QString name = record ? record->trackName : rival.name;
    const std::optional<QString> description = record ? record->description : std::nullopt;
    const QStringList terms = StoreAPI::candidateTerms(name, description, maxTerms);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        Q_EMIT searching(i + 1, terms.size(), terms[i]);
        QList<StoreApp> results;
        try {
            // The country of the moment: a change during the scan applies to the rest of it.
            results = co_await run(StoreAPI::search(m_http, terms[i], m_store.country(), own.platform,
                                                    Ranks::searchDepth, run.context()));
        } catch (const Error &) {
            // A failed search: neither app found.
        }
        Q_EMIT found({terms[i], Ranks::positionOf(results, rival.id), Ranks::positionOf(results, own.id)});
        co_await run.pause(pauseAfterSearch);
    }
}

} // namespace Zarvel
