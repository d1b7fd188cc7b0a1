#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <chrono>
#include <optional>

namespace Zarvel {

namespace Http {
class Client;
}

// The live store requests of the server: one blocking GET at a time through the HTTP client it is
// given, which outlives it, each with a bounded wait.
class StoreClient
{
public:
    explicit StoreClient(Http::Client &http);

    void setWait(std::chrono::milliseconds wait) { m_wait = wait; }

    // The parsed answer, or nothing when the address is invalid, the request failed, the body is
    // not JSON or the wait ran out (the request is then aborted). The HTTP status is not examined.
    std::optional<QJsonValue> fetchJSON(const QString &url);
    // The "results" of one store search.
    QJsonArray search(const QString &term, const QString &country, const QString &entity, qint64 limit);
    // The newest page of an app's customer-review feed.
    std::optional<QJsonValue> reviewFeed(const QString &country, qint64 appId);

private:
    Http::Client &m_http;
    std::chrono::milliseconds m_wait;
};

} // namespace Zarvel
