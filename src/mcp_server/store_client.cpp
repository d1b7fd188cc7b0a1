#include "store_client.h"

#include "core/http.h"

#include <QCoroTask>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace Zarvel {

namespace {
constexpr std::chrono::seconds defaultWait{20};

// QCoro::waitFor never returns from a task that throws, so failures end here as no answer.
QCoro::Task<std::optional<Http::Response>> answerOf(Http::Client &http, Http::Request request)
{
    try {
        co_return co_await http.send(std::move(request));
    } catch (const Http::TransportError &) {
        co_return std::nullopt;
    }
}
} // namespace

StoreClient::StoreClient(Http::Client &http) : m_http(http), m_wait(defaultWait) {}

std::optional<QJsonValue> StoreClient::fetchJSON(const QString &url)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return std::nullopt;

    // The wait bounds the whole request: when it runs out, the context goes and the request is
    // aborted rather than left to finish into nobody.
    QPointer<QObject> context = new QObject;
    QTimer::singleShot(m_wait, Qt::PreciseTimer, context, [context] { delete context.data(); });
    Http::Request request;
    request.url = address;
    request.timeout = m_wait;
    request.context = context;
    const std::optional<Http::Response> response = QCoro::waitFor(answerOf(m_http, request));
    delete context.data();
    // An HTTP error status is still an answer; only a transport failure has no status.
    if (!response || response->status == 0 || response->body.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(response->body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

QJsonArray StoreClient::search(const QString &term, const QString &country, const QString &entity,
                               qint64 limit)
{
    const QUrl url = m_http.url(Http::Service::Store, QStringLiteral("/search"),
                                {{QStringLiteral("term"), term},
                                 {QStringLiteral("country"), country},
                                 {QStringLiteral("entity"), entity},
                                 {QStringLiteral("limit"), QString::number(limit)}});
    const auto answer = fetchJSON(url.toString(QUrl::FullyEncoded));
    if (!answer)
        return {};
    return answer->toObject().value(QStringLiteral("results")).toArray();
}

std::optional<QJsonValue> StoreClient::reviewFeed(const QString &country, qint64 appId)
{
    const QString path = u'/' + QString::fromLatin1(QUrl::toPercentEncoding(country)) +
                         QStringLiteral("/rss/customerreviews/page=1/id=") + QString::number(appId) +
                         QStringLiteral("/sortby=mostrecent/json");
    return fetchJSON(m_http.url(Http::Service::Store, path).toString(QUrl::FullyEncoded));
}

} // namespace Zarvel
