/*
 * Builds one release row per tracked app by pairing a store lookup with the snapshots already
 * stored. start() launches build() on the runner; build() walks the apps one lookup at a time and
 * emits the whole list once at the end, so listeners get no partial result. A failed lookup costs
 * only that app's store data, not the run.
 */
#include "release_cadence_load.h"

#include "core/internet_date.h"
#include "core/store.h"
#include "core/store_api.h"

namespace Zarvel {

ReleaseCadenceLoad::ReleaseCadenceLoad(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ReleaseCadenceLoad::failed);
}

QList<Date> ReleaseCadenceLoad::versionChanges(const QList<MetaSnapshot> &snapshots)
{
    // The first snapshot has nothing before it and never counts, so an empty or one-item list
    // gives no dates. Versions 1.0, 1.0, 1.1 give just the third date.
    QList<Date> dates;
    for (qsizetype i = 1; i < snapshots.size(); ++i) {
        if (snapshots[i].version != snapshots[i - 1].version)
            dates.append(snapshots[i].date);
    }
    return dates;
}

void ReleaseCadenceLoad::start()
{
    m_runner.launch(&ReleaseCadenceLoad::build, this);
}

QCoro::Task<> ReleaseCadenceLoad::build(Run run)
{
    // A copy, because the store's list may change while the coroutine waits for a lookup.
    const QList<TrackedApp> apps = m_store.data().apps;
    QList<Row> rows;
    for (const TrackedApp &app : apps) {
        const auto &stored = m_store.data().snapshots;
        const QList<MetaSnapshot> snapshots = stored ? stored->value(app.id) : QList<MetaSnapshot>{};
        std::optional<StoreApp> record;
        try {
            record = co_await run(StoreAPI::lookup(m_http, app.id, m_store.country(), run.context()));
        } catch (const Error &) {
            // A failed lookup counts as no record.
        }
        Row row;
        row.id = app.id;
        row.name = app.name;
        // The store's version wins, then the newest snapshot's, then a question mark, so the row
        // always has text to show.
        if (record && record->version)
            row.version = *record->version;
        else if (!snapshots.isEmpty() && snapshots.last().version)
            row.version = *snapshots.last().version;
        else
            row.version = QStringLiteral("?");
        row.lastDays = record ? daysSince(record->currentVersionReleaseDate, m_store.now()) : std::nullopt;
        row.seen = versionChanges(snapshots);
        row.notes = record ? record->releaseNotes.value_or(QString()) : QString();
        rows.append(row);
    }
    Q_EMIT built(rows);
}

} // namespace Zarvel
