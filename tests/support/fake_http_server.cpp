#include "fake_http_server.h"

#include <QFile>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace Zarvel::Test {

FakeHttpServer::FakeHttpServer(QObject *parent) : QObject(parent) {}

FakeHttpServer::~FakeHttpServer() = default;

bool FakeHttpServer::listen()
{
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
    m_clock.start();
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool FakeHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    auto *server = new QSslServer(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(certificate);
    config.setPrivateKey(key);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(config);
    m_server = server;
    m_tls = true;
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &FakeHttpServer::accept);
    m_clock.start();
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeHttpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QString FakeHttpServer::baseUrl() const
{
    return (m_tls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) +
           QString::number(port());
}

void FakeHttpServer::on(const QString &path, const FakeResponse &response)
{
    m_routes[path] = {response};
}

void FakeHttpServer::on(const QString &path, int status, const QByteArray &body, int delayMs)
{
    on(path, FakeResponse{status, body, {}, delayMs, false});
}

void FakeHttpServer::onSequence(const QString &path, const QList<FakeResponse> &responses)
{
    m_routes[path] = responses;
}

void FakeHttpServer::setFallback(const FakeResponse &response)
{
    m_fallback = response;
}

QList<ReceivedRequest> FakeHttpServer::requestsTo(const QString &path) const
{
    QList<ReceivedRequest> result;
    for (const auto &request : m_requests) {
        if (request.path == path)
            result.append(request);
    }
    return result;
}

void FakeHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void FakeHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    ReceivedRequest request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.rawTarget = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);
    const QUrl url = QUrl::fromEncoded(QByteArray("http://127.0.0.1") + request.rawTarget);
    request.path = url.path();
    request.query = QUrlQuery(url);
    request.arrivalMs = m_clock.elapsed();
    m_requests.append(request);
    Q_EMIT requestReceived();

    const FakeResponse response = responseFor(request.path);
    if (response.held || m_holding) {
        m_held.append({QPointer<QTcpSocket>(socket), response});
        Q_EMIT answerHeld();
    } else if (response.delayMs > 0) {
        QTimer::singleShot(response.delayMs, socket, [this, socket, response] { answer(socket, response); });
    } else {
        answer(socket, response);
    }
}

void FakeHttpServer::release()
{
    const auto held = std::exchange(m_held, {});
    for (const auto &[socket, response] : held) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            answer(socket, response);
    }
}

FakeResponse FakeHttpServer::responseFor(const QString &path)
{
    auto it = m_routes.find(path);
    if (it == m_routes.end()) {
        for (auto candidate = m_routes.begin(); candidate != m_routes.end(); ++candidate) {
            const QString &key = candidate.key();
            if (key.endsWith(u'*') && path.startsWith(QStringView(key).chopped(1))) {
                it = candidate;
                break;
            }
        }
    }
    if (it == m_routes.end() || it->isEmpty())
        return m_fallback;
    return it->size() > 1 ? it->takeFirst() : it->first();
}

namespace {
QByteArray chunk(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

void drip(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent = qsizetype(0)]() mutable {
        if (sent == body.size() || socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        socket->write(body.mid(sent++, 1));
    });
    timer->start(intervalMs);
}

// Keeps a few pieces of filler queued until the client goes.
void stream(QTcpSocket *socket)
{
    const QByteArray piece = chunk(QByteArray(64 * 1024, 'x'));
    const auto feed = [socket, piece] {
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * piece.size())
            socket->write(piece);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, feed);
    feed();
}
} // namespace

void FakeHttpServer::answer(QTcpSocket *socket, const FakeResponse &response)
{
    if (response.drop) {
        socket->abort();
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Fake\r\n";
    QMap<QByteArray, QByteArray> headers = response.headers;
    if (!headers.contains("Content-Type"))
        headers.insert("Content-Type", "application/json");
    if (response.endless)
        headers.insert("Transfer-Encoding", "chunked");
    else if (!headers.contains("Content-Length"))
        headers.insert("Content-Length", QByteArray::number(response.body.size()));
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        out += it.key() + ": " + it.value() + "\r\n";
    out += "\r\n";
    if (response.endless) {
        socket->write(out + (response.body.isEmpty() ? QByteArray() : chunk(response.body)));
        stream(socket);
        return;
    }
    if (response.dripMs > 0) {
        socket->write(out);
        drip(socket, response.body, response.dripMs);
        return;
    }
    socket->write(out + response.body);
    socket->flush();
}

TlsIdentity makeTlsIdentity(const QString &certificatePath)
{
    EVP_PKEY *pkey = EVP_EC_gen("P-256");
    X509 *x509 = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 86400);
    X509_set_pubkey(x509, pkey);
    X509_NAME *name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
    X509_EXTENSION *san =
        X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    X509_add_ext(x509, san, -1);
    X509_EXTENSION_free(san);
    X509_EXTENSION *basic = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, "critical,CA:TRUE");
    X509_add_ext(x509, basic, -1);
    X509_EXTENSION_free(basic);
    X509_sign(x509, pkey, EVP_sha256());

    auto pem = [](auto write) {
        BIO *bio = BIO_new(BIO_s_mem());
        write(bio);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QByteArray out(data, size);
        BIO_free(bio);
        return out;
    };
    const QByteArray certPem = pem([&](BIO *bio) { PEM_write_bio_X509(bio, x509); });
    const QByteArray keyPem =
        pem([&](BIO *bio) { PEM_write_bio_PrivateKey(bio, pkey, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(x509);
    EVP_PKEY_free(pkey);

    QFile file(certificatePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(certPem);
    return {QSslCertificate(certPem, QSsl::Pem), QSslKey(keyPem, QSsl::Ec, QSsl::Pem)};
}

} // namespace Zarvel::Test
