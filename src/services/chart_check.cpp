#include "chart_check.h"

#include "core/store.h"
#include "refresher.h"

namespace Zarvel {

ChartCheck::ChartCheck(Store &store, QObject *parent)
    : QObject(parent), m_store(store), m_runner(store.pace())
{
}

void ChartCheck::start(TrackedApp app)
{
    check(m_runner.start(), std::move(app));
}

QCoro::Task<> ChartCheck::check(Run run, TrackedApp app)
{
    try {
        co_await Refresher::trackMeta(m_store, std::move(app), run);
        m_store.save();
        m_runner.stop();
        Q_EMIT finished();
    } catch (const RunEnded &) {
    }
}

} // namespace Zarvel
