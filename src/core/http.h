#pragma once

#include "error.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <utility>

class QNetworkAccessManager;

// The one HTTP client of the program. Every request is awaited on the main thread through the
// one QNetworkAccessManager, which is made on first use.
//
// - An HTTP answer of any status is an answer: `send` returns its status and body, and the caller
//   decides what a 4xx or 5xx means. Only a transport failure (no connection, a broken answer, a
//   time-out, a cancellation, a refused secret) throws `Http::TransportError`.
// - The time-out counts the time without traffic, as the platform's loaders do; when it passes,
//   the reply is aborted and the request fails.
// - Hosts come from the environment (ZARVEL_STORE_URL and its siblings); the defaults are the
//   public services. Certificates of ZARVEL_CA_FILE are trusted beside the system's.
// - Requests to a loopback address go without a proxy (Qt's own proxy lookup skips them).
// - A request that carries a secret goes only over https or plain http to a loopback address, and
//   follows redirects only to the same scheme, host and port.
namespace Zarvel::Http {

enum class Service { Store, Marketing, Hints, Web, Claude, AppStoreConnect };

// The base address of a service, without a trailing "/".
QString baseUrl(Service service);
// The base address followed by `pathAndQuery` as it stands: the fixed text of a request, with
// numbers and country codes that need no encoding.
QUrl url(Service service, const QString &pathAndQuery);

using QueryItems = QList<std::pair<QString, QString>>;
// The base address, `path` and the query items in order; each name and value is percent-encoded
// whole (everything but letters, digits and "-._~"), so "&", "=", "#", "+" and spaces stay inside
// their value.
QUrl url(Service service, const QString &path, const QueryItems &query);

inline constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(60);

struct Request
{
    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout = defaultTimeout;
    // The request holds a key or a token: see `maySendSecret`.
    bool carriesSecret = false;
    // When set, destroying this object cancels the request.
    QPointer<QObject> context;
};

struct Response
{
    // 0 when the answer carried no HTTP status.
    int status = 0;
    QByteArray body;
};

class TransportError : public Error
{
public:
    enum class Kind { Network, TimedOut, Cancelled, InsecureSecret };

    TransportError(Kind kind, QString message) : Error(std::move(message)), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Sends a request and waits for its whole answer. Throws TransportError.
QCoro::Task<Response> send(Request request);
// A GET with the default headers and time-out.
QCoro::Task<Response> get(QUrl url, QPointer<QObject> context = {});

bool isLoopback(const QUrl &url);
// Whether an address from outside data (a store record's artwork or screenshots) may be fetched
// or opened: http or https with a host.
bool isWebAddress(const QUrl &url);
// The secret rule: https, or plain http to a loopback address.
bool maySendSecret(const QUrl &url);

// The program's one manager; made on the main thread at the first call.
QNetworkAccessManager *manager();

// Shortens every later request's time-out to at most `limit` (zero lifts it). Tests use it to
// cut slow answers quickly.
void setTimeoutLimit(std::chrono::milliseconds limit);

} // namespace Zarvel::Http
