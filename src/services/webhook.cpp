#include "webhook.h"

#include "core/graphemes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Zarvel::Webhook {

namespace {
constexpr int discordLimit = 1900;
} // namespace

QString text(const QStringList &lines)
{
    return QStringLiteral("*Zarvel*\n") + lines.join(u'\n');
}

std::optional<Http::Request> request(const QString &address, const QStringList &lines)
{
    // The scheme is compared as typed: "HTTPS:" is refused like "http:".
    const QUrl url(address, QUrl::StrictMode);
    if (!address.startsWith(u"https:") || !url.isValid() || url.scheme() != u"https")
        return std::nullopt;
    const QJsonObject message =
        url.host().contains(u"discord")
            ? QJsonObject{{QStringLiteral("content"), Graphemes::left(text(lines), discordLimit)}}
            : QJsonObject{{QStringLiteral("text"), text(lines)}};
    Http::Request request;
    request.url = url;
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    return request;
}

QCoro::Task<> post(Http::Client &http, QString address, QStringList lines)
{
    std::optional<Http::Request> message = request(address, lines);
    if (!message)
        co_return;
    try {
        co_await http.send(std::move(*message));
    } catch (const Http::TransportError &) {
        // A lost report is not sent again.
    }
}

} // namespace Zarvel::Webhook
