/*
 * Runs a check of one app as a coroutine on a Runner, whose outcome signals are passed on as they
 * come.
 */
#include "chart_check.h"

#include "core/store.h"
#include "refresher.h"

namespace Zarvel {

ChartCheck::ChartCheck(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ChartCheck::failed);
    connect(&m_runner, &Runner::finished, this, &ChartCheck::finished);
}

void ChartCheck::start(TrackedApp app)
{
    m_runner.launch(&ChartCheck::check, this, std::move(app));
}

void ChartCheck::stop()
{
    m_runner.stop();
}

QCoro::Task<> ChartCheck::check(Run run, TrackedApp app)
{
    // The save comes only after trackMeta() has returned, so an exception from it skips the save.
    co_await Refresher::trackMeta(m_store, m_http, std::move(app), run);
    m_store.save();
}

} // namespace Zarvel
