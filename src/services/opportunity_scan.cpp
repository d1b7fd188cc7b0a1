/*
 * Turns store searches into one rated row per term. start() puts walk() on m_runner, where it
 * searches the terms in turn, hands each result list to the static analyse() and emits the row.
 * The app's own figures come from lookUp() on a second runner, so stop() leaves a lookup going and
 * finished() tells of scans only. Failures of both runners come out as failed().
 */
#include "opportunity_scan.h"

#include "core/error.h"
#include "core/internet_date.h"
#include "core/ranks.h"
#include "core/store.h"
#include "core/store_api.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Zarvel {

namespace {
constexpr int topCount = 10;
constexpr std::chrono::milliseconds pauseAfterRow{250};

double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

// Ratings and review counts weigh 0.4 each and age 0.2; each part is clamped first, which keeps
// the sum within 0 to 100. An average of 4.15, 1000 reviews and 365 days give about 0.5, 0.67 and
// 0.5, so 56 after truncation.
qint64 OpportunityScan::Row::weakness() const
{
    const double a = clamp01((4.8 - avgRating) / 1.3);
    // The floor of 1 keeps log10 finite for apps without reviews. 100 reviews or fewer give 1,
    // 100000 or more give 0.
    const double b = clamp01((5 - std::log10(double(std::max<qint64>(avgReviews, 1)))) / 3);
    const double d = clamp01(double(staleDays) / 730);
    return qint64(std::trunc(((0.4 * a + 0.4 * b) + 0.2 * d) * 100));
}

OpportunityScan::OpportunityScan(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace), m_mineRunner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &OpportunityScan::failed);
    connect(&m_mineRunner, &Runner::failed, this, &OpportunityScan::failed);
    connect(&m_runner, &Runner::finished, this, &OpportunityScan::finished);
}

std::optional<OpportunityScan::Row> OpportunityScan::analyse(const QString &term,
                                                             const QList<StoreApp> &results, qint64 appId,
                                                             const QDateTime &now)
{
    if (results.isEmpty())
        return std::nullopt;
    const QList<StoreApp> top = results.mid(0, topCount);
    Row row;
    row.term = term;
    row.popularity = StoreAPI::popularityEstimate(results, term);
    qsizetype weakest = 0;
    double ratings = 0;
    qint64 counts = 0;
    qint64 ages = 0;
    qint64 dated = 0;
    for (qsizetype i = 0; i < top.size(); ++i) {
        const qint64 count = top[i].userRatingCount.value_or(0);
        // Strictly fewer, so on a tie the higher-placed app stays the weakest; a missing count is
        // taken as 0.
        if (count < top[weakest].userRatingCount.value_or(0))
            weakest = i;
        ratings += top[i].averageUserRating.value_or(0);
        counts += count;
        // Apps without a known age stay out of the divisor too, so they don't pull the average
        // down.
        if (const auto age = daysSince(top[i].currentVersionReleaseDate, now)) {
            ages += *age;
            ++dated;
        }
    }
    row.avgRating = ratings / double(top.size());
    row.avgReviews = counts / top.size();
    row.weakestReviews = top[weakest].userRatingCount.value_or(0);
    row.weakestRating = top[weakest].averageUserRating.value_or(0);
    row.staleDays = dated > 0 ? ages / dated : 0;
    row.myRank = Ranks::positionOf(results, appId);
    return row;
}

void OpportunityScan::start(QStringList terms, TrackedApp app)
{
    m_runner.join(&OpportunityScan::walk, this, std::move(terms), std::move(app));
}

void OpportunityScan::stop()
{
    m_runner.stop();
}

QCoro::Task<> OpportunityScan::walk(Run run, QStringList terms, TrackedApp app)
{
    const qsizetype n = terms.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString &term = terms[i];
        if (term.isEmpty())
            continue;
        // The index counts skipped empty terms: of "a", "" and "b", the last is announced as 3 of
        // 3.
        Q_EMIT searching(i + 1, n);
        QList<StoreApp> results;
        try {
            results = co_await run(StoreAPI::search(m_http, term, m_store.country(), app.platform,
                                                    Ranks::searchDepth, run.context()));
        } catch (const Error &) {
            // A failed search skips the term.
        }
        const std::optional<Row> row = analyse(term, results, app.id, m_store.now());
        // After a failed search the list is still empty, so the term ends here like one without
        // hits, with no pause.
        if (!row)
            continue;
        Q_EMIT analysed(*row);
        co_await run.pause(pauseAfterRow);
    }
}

void OpportunityScan::loadMine(std::optional<qint64> appId)
{
    if (!appId) {
        m_mineRunner.stop();
        return;
    }
    m_mineRunner.launch(&OpportunityScan::lookUp, this, *appId);
}

QCoro::Task<> OpportunityScan::lookUp(Run run, qint64 appId)
{
    std::optional<StoreApp> record;
    try {
        record = co_await run(StoreAPI::lookup(m_http, appId, m_store.country(), run.context()));
    } catch (const Error &) {
        // A failed lookup leaves the figures as they were.
    }
    if (record)
        Q_EMIT mineLoaded(Mine{record->averageUserRating.value_or(0), record->userRatingCount.value_or(0)});
}

} // namespace Zarvel
