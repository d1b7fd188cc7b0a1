#include "asc_reviews_load.h"

namespace Zarvel {

ASCReviewsLoad::ASCReviewsLoad(Net net, QObject *parent)
    : QObject(parent), m_http(net.http), m_runner(net.pace)
{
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
    QList<ASCReview> reviews;
    try {
        reviews = co_await run(Insights::ascReviews(m_http, config, appId, run.context()));
    } catch (const Error &error) {
        Q_EMIT failed(appId, error.message());
        co_return;
    }
    Q_EMIT loaded(appId, reviews);
}

} // namespace Zarvel
