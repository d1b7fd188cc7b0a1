/*
 * Widens a seed into 27 store queries and gathers the distinct hints that contain it. start()
 * hands walk() to the runner, whose end and failure are passed on as this class's own signals;
 * walk() asks one query at a time and emits the terms together after the last.
 */
#include "long_tail_scan.h"

#include "core/store.h"
#include "core/store_api.h"

#include <chrono>

namespace Zarvel {

namespace {
constexpr std::chrono::milliseconds pauseAfterQuery{150};
} // namespace

LongTailScan::LongTailScan(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &LongTailScan::failed);
    connect(&m_runner, &Runner::finished, this, &LongTailScan::finished);
}

QStringList LongTailScan::queries(const QString &seed)
{
    QStringList list{seed};
    for (char letter = 'a'; letter <= 'z'; ++letter)
        list.append(seed + u' ' + QChar::fromLatin1(letter));
    return list;
}

void LongTailScan::start(QString seed, TrackedApp app)
{
    m_runner.launch(&LongTailScan::walk, this, std::move(seed), std::move(app));
}

// The seed and app come by value because a coroutine's reference parameters could dangle once
// start() has returned.
QCoro::Task<> LongTailScan::walk(Run run, QString seed, TrackedApp app)
{
    QStringList terms;
    const QStringList list = queries(seed);
    for (qsizetype i = 0; i < list.size(); ++i) {
        Q_EMIT searching(i + 1, list.size());
        const QStringList hints = co_await run(
            StoreAPI::suggestions(m_http, list[i], m_store.country(), app.platform, run.context()));
        for (const QString &hint : hints) {
            // Only the hint is lowered, so a seed with capitals would match nothing.
            const QString lower = hint.toLower();
            if (lower.contains(seed) && !terms.contains(lower))
                terms.append(lower);
        }
        co_await run.pause(pauseAfterQuery);
    }
    Q_EMIT found(terms);
}

} // namespace Zarvel
