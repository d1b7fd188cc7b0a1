/*
 * Looks up the store records of the given apps and delivers them together in one signal. start()
 * moves the ids into walk(), which collects the records in the order asked for, leaves out failed
 * lookups and then brings the selected app to the front.
 */
#include "screenshot_load.h"

#include "core/error.h"
#include "core/store.h"
#include "core/store_api.h"

#include <algorithm>

namespace Zarvel {

ScreenshotLoad::ScreenshotLoad(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ScreenshotLoad::failed);
}

void ScreenshotLoad::start(QList<qint64> ids)
{
    m_runner.launch(&ScreenshotLoad::walk, this, std::move(ids));
}

QCoro::Task<> ScreenshotLoad::walk(Run run, QList<qint64> ids)
{
    // Read once, so that all lookups use the same country even if the store's changes meanwhile.
    const QString country = m_store.country();
    QList<StoreApp> found;
    for (const qint64 id : ids) {
        std::optional<StoreApp> record;
        try {
            record = co_await run(StoreAPI::lookup(m_http, id, country, run.context()));
        } catch (const Error &) {
            // An app the store does not answer for gets no strip.
        }
        if (record)
            found.append(*record);
    }
    // Read after the lookups, so the order follows the selection as it stands at the end. Records
    // 5, 7, 9 with 9 selected become 9, 5, 7; without a selection the order stays.
    const std::optional<qint64> selected = m_store.selectedAppId();
    std::stable_sort(found.begin(), found.end(), [selected](const StoreApp &a, const StoreApp &b) {
        return selected && a.trackId == *selected && b.trackId != *selected;
    });
    Q_EMIT loaded(found);
}

} // namespace Zarvel
