#pragma once

#include "error.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

class QNetworkAccessManager;

// The program's HTTP client. The application makes one at start and hands it down; every request
// is awaited on the main thread through the client's one QNetworkAccessManager.
//
// - An HTTP answer of any status is an answer: `send` returns its status and body, and the caller
//   decides what a 4xx or 5xx means. Only a transport failure (no connection, a broken answer, a
//   time-out, a cancellation, a refused secret) throws `Http::TransportError`.
// - The time-out counts the time without traffic, as the platform's loaders do; the deadline counts
//   the whole request, so an answer that trickles in still ends. When either passes, the reply is
//   aborted and the request fails.
// - An answer's body may hold at most the request's `maxBodyBytes`: the reply is aborted as soon as
//   it is known to be longer, and the request fails as too large.
// - Hosts are the client's own (the application reads them from ZARVEL_STORE_URL and its siblings);
//   the defaults are the public services. Its extra certificates (the application reads those of
//   ZARVEL_CA_FILE) are trusted beside the system's.
// - Requests to a loopback address go without a proxy (Qt's own proxy lookup skips them).
// - A request that carries a secret goes only over https or plain http to a loopback address, and
//   follows redirects only to the same scheme, host and port.
namespace Zarvel::Http {

enum class Service { Store, Marketing, Hints, Web, Claude, AppStoreConnect };

// The base address of each service.
struct Hosts
{
    QString store = QStringLiteral("https://itunes.apple.com");
    QString marketing = QStringLiteral("https://rss.applemarketingtools.com");
    QString hints = QStringLiteral("https://search.itunes.apple.com");
    QString web = QStringLiteral("https://apps.apple.com");
    QString claude = QStringLiteral("https://api.anthropic.com");
    QString appStoreConnect = QStringLiteral("https://api.appstoreconnect.apple.com");
};

// The hosts set in ZARVEL_STORE_URL, ZARVEL_MARKETING_URL, ZARVEL_HINTS_URL, ZARVEL_WEB_URL,
// ZARVEL_CLAUDE_URL and ZARVEL_ASC_URL, the public ones for those unset or empty; and the
// certificates of the PEM file ZARVEL_CA_FILE names, none without it.
Hosts hostsFromEnvironment();
QList<QSslCertificate> certificatesFromEnvironment();

using QueryItems = QList<std::pair<QString, QString>>;

inline constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(60);
// Long enough for the largest answer allowed below over a slow line.
inline constexpr std::chrono::milliseconds defaultDeadline = std::chrono::minutes(5);

// The most an answer's body may hold, by what it carries: a store search of 200 results, a feed page
// or a web page is at most a few MB; a screenshot is a few MB; a Claude answer is bounded by its
// token limit to well under one.
inline constexpr qint64 textAnswerLimit = 16 * 1024 * 1024;
inline constexpr qint64 imageAnswerLimit = 32 * 1024 * 1024;
inline constexpr qint64 claudeAnswerLimit = 4 * 1024 * 1024;

// The work that requests are made for, handed to them as their context. Ending it aborts its
// requests in flight; a request made for it once it is closed or ended fails at once, unsent, as
// cancelled. Any other object serves as a context too: its destruction aborts the request.
class Scope : public QObject
{
    Q_OBJECT

public:
    // Refuses the requests made from now on; those in flight go on.
    void close() { m_closed = true; }
    // Refuses them and aborts those in flight.
    void end();
    bool closed() const { return m_closed; }

Q_SIGNALS:
    void ended();

private:
    bool m_closed = false;
    bool m_ended = false;
};

// Calls `slot` in `receiver` once the work of `context` ends: when the object goes or, for a Scope,
// ends (possibly twice: at its end and when it goes). Nothing without a context.
void onEnded(QObject *context, QObject *receiver, std::function<void()> slot,
             Qt::ConnectionType type = Qt::AutoConnection);
// Whether the work of `context` has ended: its object went or, for a Scope, was closed.
bool hasEnded(const QPointer<QObject> &context);

struct Request
{
    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout = defaultTimeout;
    std::chrono::milliseconds deadline = defaultDeadline;
    qint64 maxBodyBytes = textAnswerLimit;
    // The request holds a key or a token: see `maySendSecret`.
    bool carriesSecret = false;
    // When set, destroying this object, or ending it when it is a Scope, cancels the request.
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
    enum class Kind { Network, TimedOut, Cancelled, InsecureSecret, TooLarge };

    TransportError(Kind kind, QString message) : Error(std::move(message)), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

bool isLoopback(const QUrl &url);
// Whether an address from outside data (a store record's artwork or screenshots) may be fetched
// or opened: http or https with a host.
bool isWebAddress(const QUrl &url);
// The secret rule: https, or plain http to a loopback address.
bool maySendSecret(const QUrl &url);

class Client
{
public:
    // Made on the main thread, after the application object and gone before it: its TLS sockets
    // still need the manager to close.
    explicit Client(Hosts hosts = {}, const QList<QSslCertificate> &trusted = {});
    // Aborts the requests still running, so that their callers finish.
    ~Client();
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // The base address of a service, without a trailing "/".
    QString baseUrl(Service service) const;
    // The base address followed by `pathAndQuery` as it stands: the fixed text of a request, with
    // numbers and country codes that need no encoding.
    QUrl url(Service service, const QString &pathAndQuery) const;
    // The base address, `path` and the query items in order; each name and value is
    // percent-encoded whole (everything but letters, digits and "-._~"), so "&", "=", "#", "+"
    // and spaces stay inside their value.
    QUrl url(Service service, const QString &path, const QueryItems &query) const;

    // Sends a request and waits for its whole answer. Throws TransportError.
    QCoro::Task<Response> send(Request request);
    // A GET with the default headers, time-out and deadline.
    QCoro::Task<Response> get(QUrl url, QPointer<QObject> context = {},
                              qint64 maxBodyBytes = textAnswerLimit);

    // In the demo mode (the screenshots) the store's app lookups answer from the built-in demo
    // records, without the network.
    void setDemo(bool on) { m_demo = on; }
    bool demo() const { return m_demo; }

    // Shortens every later request's time-out to at most `limit` (zero lifts it). Tests use it to
    // cut slow answers quickly.
    void setTimeoutLimit(std::chrono::milliseconds limit) { m_timeoutLimit = limit; }
    // The same for the deadline.
    void setDeadlineLimit(std::chrono::milliseconds limit) { m_deadlineLimit = limit; }
    // The replies live as its children while they run.
    QNetworkAccessManager *manager() const { return m_manager.get(); }

private:
    Hosts m_hosts;
    // Null without extra certificates: the system's are then loaded on demand.
    QSslConfiguration m_tls;
    std::chrono::milliseconds m_timeoutLimit{0};
    std::chrono::milliseconds m_deadlineLimit{0};
    bool m_demo = false;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace Zarvel::Http
