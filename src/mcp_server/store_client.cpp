#include "store_client.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace Zarvel {

namespace {
constexpr std::chrono::seconds defaultWait{20};
constexpr auto publicStore = "https://itunes.apple.com";

// Everything but the unreserved characters is escaped, so a value never adds a query item or a
// path segment of its own.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

StoreClient::StoreClient() : m_wait(defaultWait) {}

QString StoreClient::baseUrl()
{
    QString url = qEnvironmentVariable("ZARVEL_STORE_URL", QString::fromLatin1(publicStore));
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

std::optional<QJsonValue> StoreClient::fetchJSON(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return std::nullopt;

    std::unique_ptr<QNetworkReply> reply(m_manager.get(QNetworkRequest(address)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(m_wait);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (!reply->isFinished()) {
        // A late answer would only be thrown away; stop it rather than let it run on.
        reply->abort();
        return std::nullopt;
    }
    // An HTTP error status is still an answer; only a transport failure has no status.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return std::nullopt;
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

QJsonArray StoreClient::search(const QString &term, const QString &country, const QString &entity,
                               qint64 limit)
{
    const QString url = baseUrl() + QStringLiteral("/search?term=") + encoded(term) +
                        QStringLiteral("&country=") + encoded(country) + QStringLiteral("&entity=") +
                        encoded(entity) + QStringLiteral("&limit=") + QString::number(limit);
    const auto answer = fetchJSON(url);
    if (!answer)
        return {};
    return answer->toObject().value(QStringLiteral("results")).toArray();
}

std::optional<QJsonValue> StoreClient::reviewFeed(const QString &country, qint64 appId)
{
    return fetchJSON(baseUrl() + u'/' + encoded(country) + QStringLiteral("/rss/customerreviews/page=1/id=") +
                     QString::number(appId) + QStringLiteral("/sortby=mostrecent/json"));
}

} // namespace Zarvel
