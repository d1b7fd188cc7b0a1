#include "selected_app_lookup.h"

#include "core/store.h"
#include "core/store_api.h"

namespace Zarvel {

SelectedAppLookup::SelectedAppLookup(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &SelectedAppLookup::failed);
}

QString SelectedAppLookup::key() const
{
    // An id that no tracked app has any more counts as no app.
    const std::optional<TrackedApp> app = m_store.selectedApp();
    return QString::number(app ? app->id : 0) + m_store.country();
}

bool SelectedAppLookup::stale() const
{
    return m_runner.key() != key();
}

void SelectedAppLookup::stop()
{
    m_runner.stop();
}

void SelectedAppLookup::start()
{
    m_runner.launch(key(), &SelectedAppLookup::lookUp, this, m_store.selectedApp(), m_store.country());
}

QCoro::Task<> SelectedAppLookup::lookUp(Run run, std::optional<TrackedApp> app, QString country)
{
    // Without an app the run only stands for its key.
    if (!app)
        co_return;
    const qint64 id = app->id;
    std::optional<StoreApp> record;
    try {
        record = co_await run(StoreAPI::lookup(m_http, id, country, run.context()));
    } catch (const Error &) {
        // No record: nothing is retried.
    }
    Q_EMIT found(record);
}

} // namespace Zarvel
