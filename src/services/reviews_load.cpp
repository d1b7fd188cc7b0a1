/*
 * Loads the reviews of one app in one country and delivers them in a single signal. start()
 * launches load() under a key made from the app and country, and isFor() compares against that
 * key, so a caller can tell whether the load matches what it wants.
 */
#include "reviews_load.h"

#include "core/insights_feeds.h"

namespace Zarvel {

namespace {
constexpr int feedPages = 4;
} // namespace

ReviewsLoad::ReviewsLoad(Net net, QObject *parent) : QObject(parent), m_http(net.http), m_runner(net.pace)
{
    connect(&m_runner, &Runner::failed, this, &ReviewsLoad::failed);
}

QString ReviewsLoad::keyOf(qint64 appId, const QString &country)
{
    // App 42 in "tr" gives "42tr".
    return QString::number(appId) + country;
}

void ReviewsLoad::start(qint64 appId, const QString &country)
{
    m_runner.launch(keyOf(appId, country), &ReviewsLoad::load, this, appId, country);
}

void ReviewsLoad::stop()
{
    m_runner.stop();
}

bool ReviewsLoad::isFor(qint64 appId, const QString &country) const
{
    return m_runner.key() == keyOf(appId, country);
}

// The country is taken by value, as the reference given to start() may be gone before the
// coroutine resumes.
QCoro::Task<> ReviewsLoad::load(Run run, qint64 appId, QString country)
{
    // The feed reader gives what it has instead of failing.
    const QList<Review> reviews =
        co_await run(Insights::reviews(m_http, appId, country, feedPages, run.context()));
    Q_EMIT loaded(reviews);
}

} // namespace Zarvel
