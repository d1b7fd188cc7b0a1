/*
 * Loads one list per pair of selected app and country: start() launches fetch() under a key made
 * of both, and stale() compares the runner's key with the present selection's.
 */
#include "similar_apps_load.h"

#include "core/insights_feeds.h"
#include "core/store.h"

namespace Zarvel {

SimilarAppsLoad::SimilarAppsLoad(Store &store, Net net, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &SimilarAppsLoad::failed);
}

QString SimilarAppsLoad::key() const
{
    // With no app selected the id part is 0, so the key still follows the country.
    return QString::number(m_store.selectedAppId().value_or(0)) + m_store.country();
}

bool SimilarAppsLoad::stale() const
{
    return m_runner.key() != key();
}

void SimilarAppsLoad::start()
{
    m_runner.launch(key(), &SimilarAppsLoad::fetch, this, m_store.selectedApp(), m_store.country());
}

QCoro::Task<> SimilarAppsLoad::fetch(Run run, std::optional<TrackedApp> app, QString country)
{
    // Without an app the run only stands for its key.
    if (!app)
        co_return;
    const QList<StoreApp> apps =
        co_await run(Insights::alsoLike(m_http, app->id, country, app->platform, run.context()));
    Q_EMIT loaded(apps);
}

} // namespace Zarvel
