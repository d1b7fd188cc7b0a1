/*
 * Searches one term in each country in turn and reports where the app ranks there. Each country
 * yields a row through scanned() as soon as it is done, and the Runner's end becomes finished() or
 * failed().
 */
#include "country_scan.h"

#include "core/countries.h"
#include "core/error.h"
#include "core/ranks.h"
#include "core/store_api.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Zarvel {

namespace {
// Compared with "less than", so ranks 1 to 10 are inside.
constexpr qint64 topTen = 11;
constexpr std::chrono::milliseconds pauseAfterCountry{200};
} // namespace

qint64 CountryScan::Row::score() const
{
    // Popularity 60 and difficulty 30 give 42: unranked, times 1.2, the score is 50; at rank 5,
    // times 0.4, it is 16.
    const double f = rank && *rank < topTen ? 0.4 : 1.2;
    double v = double(popularity * (100 - difficulty)) / 100;
    v *= f;
    return std::clamp<qint64>(qint64(std::trunc(v)), 0, 100);
}

CountryScan::CountryScan(Net net, QObject *parent) : QObject(parent), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &CountryScan::failed);
    connect(&m_runner, &Runner::finished, this, &CountryScan::finished);
}

void CountryScan::start(QString term, TrackedApp app)
{
    m_runner.launch(&CountryScan::walk, this, std::move(term), std::move(app));
}

void CountryScan::stop()
{
    m_runner.stopBeforeNext();
}

QCoro::Task<> CountryScan::walk(Run run, QString term, TrackedApp app)
{
    for (const Country &country : countries()) {
        // Declared outside the try, so a failed search leaves it empty and the country still gets
        // its row.
        QList<StoreApp> results;
        try {
            results = co_await run(StoreAPI::search(m_http, term, country.code, app.platform,
                                                    Ranks::searchDepth, run.context()));
        } catch (const Error &) {
            // No answer counts as no results.
        }
        Row row{country.code, std::nullopt, StoreAPI::difficulty(results),
                StoreAPI::popularityEstimate(results, term)};
        row.rank = Ranks::positionOf(results, app.id);
        Q_EMIT scanned(row);
        co_await run.pause(pauseAfterCountry);
    }
}

} // namespace Zarvel
