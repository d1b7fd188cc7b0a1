#include "asc_reviews_load.h"

namespace Zarvel {

ASCReviewsLoad::ASCReviewsLoad(Net net, QObject *parent)
    : QObject(parent), m_http(net.http), m_runner(net.pace)
{
    // The run's key is the app's id.
    connect(&m_runner, &Runner::failed, this,
            [this](const QString &message) { Q_EMIT failed(m_runner.key().toLongLong(), message); });
}

void ASCReviewsLoad::start(const Insights::ASCConfig &config, qint64 appId)
{
    m_runner.launch(QString::number(appId), &ASCReviewsLoad::load, this, config, appId);
}

void ASCReviewsLoad::stop()
{
    m_runner.stop();
}

bool ASCReviewsLoad::isFor(qint64 appId) const
{
    return m_runner.key() == QString::number(appId);
}

QCoro::Task<> ASCReviewsLoad::load(Run run, Insights::ASCConfig config, qint64 appId)
{
    // A failure, App Store Connect's or any other, ends the run and is told as failed().
    const QList<ASCReview> reviews = co_await run(Insights::ascReviews(m_http, config, appId, run.context()));
    Q_EMIT loaded(appId, reviews);
}

} // namespace Zarvel
