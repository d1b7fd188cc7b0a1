#include "http.h"

#include "l10n.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <memory>
#include <utility>

namespace Zarvel::Http {

namespace {

constexpr char timedOutProperty[] = "zarvelTimedOut";
constexpr char tooLargeProperty[] = "zarvelTooLarge";
constexpr qint64 readBufferSize = 1024 * 1024;

bool isLoopbackHost(const QString &host)
{
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// Adding certificates turns off the on-demand loading of the system's, so both go in explicitly.
QSslConfiguration sslConfiguration(const QList<QSslCertificate> &trusted)
{
    if (trusted.isEmpty())
        return {};
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates() + trusted);
    return config;
}

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// A status that Qt reports as an error but that came with a whole HTTP answer: Qt marks the answers of
// a 4xx or 5xx status so.
bool isHttpAnswer(QNetworkReply *reply)
{
    const int error = reply->error();
    if (error == QNetworkReply::NoError)
        return true;
    if (statusOf(reply) < 400)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// A compressed body that expanded past the safety threshold (a decompression bomb): Qt ends its answer
// with a content error under a status that is no error.
bool expandedPastItsCap(QNetworkReply *reply)
{
    const int status = statusOf(reply);
    return reply->error() == QNetworkReply::UnknownContentError && status > 0 && status < 400;
}

TransportError failureOf(QNetworkReply *reply)
{
    if (reply->property(tooLargeProperty).toBool() || expandedPastItsCap(reply))
        return {TransportError::Kind::TooLarge, tx("Sunucunun cevabı beklenenden büyük; istek durduruldu.")};
    if (reply->property(timedOutProperty).toBool())
        return {TransportError::Kind::TimedOut, tx("İstek zaman aşımına uğradı.")};
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return {TransportError::Kind::Cancelled, tx("İstek iptal edildi.")};
    return {TransportError::Kind::Network, fill(tx("Bağlantı hatası: %@"), reply->errorString())};
}

// Ends the reply as failed for `reason`; the answer may have come in just before.
void stop(QNetworkReply *reply, const char *reason)
{
    reply->setProperty(reason, true);
    if (reply->isRunning())
        reply->abort();
}

// A timer that ends the reply as timed out once started and run out.
QTimer *makeTimer(QNetworkReply *reply, std::chrono::milliseconds interval)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] { stop(reply, timedOutProperty); });
    return timer;
}

// Tells the traffic of the requests to one host. The manager holds one for each host, named after it,
// beside its replies.
class HostTraffic : public QObject
{
    Q_OBJECT

public:
    static HostTraffic *of(QNetworkAccessManager *manager, const QUrl &url)
    {
        const QString host =
            url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                .toString();
        auto *traffic = manager->findChild<HostTraffic *>(host, Qt::FindDirectChildrenOnly);
        if (!traffic) {
            traffic = new HostTraffic(manager);
            traffic->setObjectName(host);
        }
        return traffic;
    }

Q_SIGNALS:
    void seen();

private:
    using QObject::QObject;
};

// The time-out counts the time without traffic, the deadline the whole request; when either runs
// out the reply is aborted. Both count from when the request leaves: Qt keeps the requests beyond six
// to a host in a queue of its own, and waiting there while the host's other requests move is no
// silence. A request that waits while its whole host is silent for the time-out ends all the same.
void armTimeout(QNetworkReply *reply, HostTraffic *host, std::chrono::milliseconds timeout,
                std::chrono::milliseconds deadline)
{
    QTimer *silence = makeTimer(reply, timeout);
    QTimer *whole = makeTimer(reply, deadline);
    silence->start();
    // Until the request leaves, the host's traffic holds its silence off.
    const auto waiting = std::make_shared<QMetaObject::Connection>(
        QObject::connect(host, &HostTraffic::seen, silence, qOverload<>(&QTimer::start)));
    const auto traffic = [silence, whole, host, waiting] {
        // Its first own traffic: it has left.
        if (QObject::disconnect(*waiting))
            whole->start();
        silence->start();
        Q_EMIT host->seen();
    };
    QObject::connect(reply, &QNetworkReply::socketStartedConnecting, silence, traffic);
    QObject::connect(reply, &QNetworkReply::requestSent, silence, traffic);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, silence, traffic);
    QObject::connect(reply, &QNetworkReply::downloadProgress, silence, traffic);
    QObject::connect(reply, &QNetworkReply::uploadProgress, silence, traffic);
}

// Takes the body as it comes and aborts the reply once the body is known to pass `limit`: from the
// announced length, else from the bytes taken. Without a read buffer Qt would gather a fast answer
// whole before telling anyone, so the reply holds at most its buffer and the body at most the limit
// and one buffer.
std::shared_ptr<QByteArray> takeBody(QNetworkReply *reply, qint64 limit)
{
    auto body = std::make_shared<QByteArray>();
    reply->setReadBufferSize(readBufferSize);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limit)
            stop(reply, tooLargeProperty);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit, body] {
        *body += reply->readAll();
        if (body->size() > limit)
            stop(reply, tooLargeProperty);
    });
    return body;
}

} // namespace

Hosts hostsFromEnvironment()
{
    Hosts hosts;
    const std::pair<const char *, QString *> settings[] = {
        {"ZARVEL_STORE_URL", &hosts.store},   {"ZARVEL_MARKETING_URL", &hosts.marketing},
        {"ZARVEL_HINTS_URL", &hosts.hints},   {"ZARVEL_WEB_URL", &hosts.web},
        {"ZARVEL_CLAUDE_URL", &hosts.claude}, {"ZARVEL_ASC_URL", &hosts.appStoreConnect},
    };
    for (const auto &[variable, host] : settings) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            *host = value;
    }
    return hosts;
}

QList<QSslCertificate> certificatesFromEnvironment()
{
    const QString caFile = qEnvironmentVariable("ZARVEL_CA_FILE");
    return caFile.isEmpty() ? QList<QSslCertificate>() : QSslCertificate::fromPath(caFile, QSsl::Pem);
}

bool isLoopback(const QUrl &url)
{
    return isLoopbackHost(url.host());
}

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool maySendSecret(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"https" || (scheme == u"http" && isLoopback(url)));
}

namespace {
// Deleting a reply leaves the coroutine that awaits it suspended for good; an abort lets it finish.
// A coroutine may start another request as it finishes, so this runs until none is left.
void cancelRunning(QNetworkAccessManager *manager)
{
    for (;;) {
        QList<QNetworkReply *> running = manager->findChildren<QNetworkReply *>();
        running.removeIf([](QNetworkReply *reply) { return !reply->isRunning(); });
        if (running.isEmpty())
            return;
        for (const QPointer<QNetworkReply> reply : running) {
            if (reply && reply->isRunning())
                reply->abort();
        }
    }
}
} // namespace

Client::Client(Hosts hosts, const QList<QSslCertificate> &trusted)
    : m_hosts(std::move(hosts)), m_tls(sslConfiguration(trusted)), m_manager(new QNetworkAccessManager)
{
    [[maybe_unused]] QCoreApplication *app = QCoreApplication::instance();
    Q_ASSERT_X(!app || QThread::currentThread() == app->thread(), "Http::Client",
               "network requests belong to the main thread");
}

Client::~Client()
{
    cancelRunning(m_manager.get());
}

QString Client::baseUrl(Service service) const
{
    const QString *hosts[] = {&m_hosts.store, &m_hosts.marketing, &m_hosts.hints,
                              &m_hosts.web,   &m_hosts.claude,    &m_hosts.appStoreConnect};
    QString base = *hosts[static_cast<int>(service)];
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

QUrl Client::url(Service service, const QString &pathAndQuery) const
{
    return QUrl(baseUrl(service) + pathAndQuery);
}

QUrl Client::url(Service service, const QString &path, const QueryItems &query) const
{
    QByteArray encoded;
    for (const auto &[name, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl result(baseUrl(service) + path);
    result.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return result;
}

void onEnded(QObject *context, QObject *receiver, std::function<void()> slot, Qt::ConnectionType type)
{
    if (!context)
        return;
    QObject::connect(context, &QObject::destroyed, receiver, slot, type);
    if (auto *scope = qobject_cast<Scope *>(context))
        QObject::connect(scope, &Scope::ended, receiver, slot, type);
}

bool hasEnded(const QPointer<QObject> &context)
{
    const auto *scope = qobject_cast<const Scope *>(context.data());
    return !context || (scope && scope->closed());
}

void Scope::end()
{
    const bool wasEnded = m_ended;
    m_closed = true;
    m_ended = true;
    if (!wasEnded)
        Q_EMIT ended();
}

QCoro::Task<Response> Client::send(Request request)
{
    if (request.carriesSecret && !maySendSecret(request.url))
        throw TransportError(TransportError::Kind::InsecureSecret,
                             tx("Gizli bilgi yalnızca güvenli bir bağlantıyla gönderilir."));
    auto *scope = qobject_cast<Scope *>(request.context.data());
    if (scope && scope->closed())
        throw TransportError(TransportError::Kind::Cancelled, tx("İstek iptal edildi."));

    QNetworkRequest networkRequest(request.url);
    for (const auto &[name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    if (request.carriesSecret)
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::SameOriginRedirectPolicy);
    if (!m_tls.isNull() && request.url.scheme() == u"https")
        networkRequest.setSslConfiguration(m_tls);
    // Qt refuses a compressed answer that expands too far only past this size; below the answer's own cap
    // no ratio is refused, and past it the answer is too large anyway.
    networkRequest.setDecompressedSafetyCheckThreshold(request.maxBodyBytes);

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        request.method == "GET" ? m_manager->get(networkRequest)
                                : m_manager->sendCustomRequest(networkRequest, request.method, request.body),
        [](QNetworkReply *r) { r->deleteLater(); });

    std::chrono::milliseconds timeout = request.timeout;
    if (m_timeoutLimit.count() > 0)
        timeout = std::min(timeout, m_timeoutLimit);
    std::chrono::milliseconds deadline = request.deadline;
    if (m_deadlineLimit.count() > 0)
        deadline = std::min(deadline, m_deadlineLimit);
    armTimeout(reply.get(), HostTraffic::of(m_manager.get(), request.url), timeout, deadline);
    const std::shared_ptr<QByteArray> body = takeBody(reply.get(), request.maxBodyBytes);
    // Queued, so that the caller does not resume inside the context's destructor or end.
    onEnded(
        request.context, reply.get(),
        [r = reply.get()] {
            // The answer may have come in between; aborting a finished reply only warns.
            if (r->isRunning())
                r->abort();
        },
        Qt::QueuedConnection);

    co_await reply.get();

    if (!isHttpAnswer(reply.get()) || reply->property(tooLargeProperty).toBool())
        throw failureOf(reply.get());
    *body += reply->readAll();
    // The last piece may have come with the end of the answer, too late to abort it.
    if (body->size() > request.maxBodyBytes) {
        reply->setProperty(tooLargeProperty, true);
        throw failureOf(reply.get());
    }
    co_return Response{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), std::move(*body)};
}

QCoro::Task<Response> Client::get(QUrl url, QPointer<QObject> context, qint64 maxBodyBytes)
{
    Request request;
    request.url = std::move(url);
    request.context = std::move(context);
    request.maxBodyBytes = maxBodyBytes;
    return send(std::move(request));
}

} // namespace Zarvel::Http

#include "http.moc"
