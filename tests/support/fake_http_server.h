#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QTcpServer;
class QTcpSocket;

namespace Zarvel::Test {

struct FakeResponse
{
    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    int delayMs = 0;
    // Closes the connection without answering (a transport failure).
    bool drop = false;
    // Waits until the test calls release().
    bool held = false;
    // Sends the body one byte at a time, this many milliseconds apart, as a service that trickles.
    int dripMs = 0;
    // Sends the body and then filler without end (chunked, without a length) while the client reads.
    bool endless = false;
};

struct ReceivedRequest
{
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray rawTarget;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
    qint64 arrivalMs = 0; // since the server started
};

// An HTTP/1.1 server on 127.0.0.1 with canned answers per path, for tests only. A "Content-Length"
// among an answer's headers is sent as given, so an answer may announce more than it sends.
class FakeHttpServer : public QObject
{
    Q_OBJECT

public:
    // With a certificate the server speaks TLS; see makeTlsIdentity.
    explicit FakeHttpServer(QObject *parent = nullptr);
    ~FakeHttpServer() override;

    bool listen();
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);
    quint16 port() const;
    // "http://127.0.0.1:PORT" (or https).
    QString baseUrl() const;

    // The answer for a path (without query); a path ending in "*" matches by prefix.
    void on(const QString &path, const FakeResponse &response);
    void on(const QString &path, int status, const QByteArray &body, int delayMs = 0);
    // Answers given in turn for one path; the last one repeats.
    void onSequence(const QString &path, const QList<FakeResponse> &responses);
    // The answer for paths nobody scripted (default: 404 with an empty body).
    void setFallback(const FakeResponse &response);

    // Every later answer waits until release(), as if the service were slow.
    void setHolding(bool holding) { m_holding = holding; }
    // The answers waiting for release().
    qsizetype heldCount() const { return m_held.size(); }
    // Sends every waiting answer whose connection is still open.
    void release();

    QList<ReceivedRequest> requests() const { return m_requests; }
    QList<ReceivedRequest> requestsTo(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived();
    // An answer started to wait for release().
    void answerHeld();

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    FakeResponse responseFor(const QString &path);
    void answer(QTcpSocket *socket, const FakeResponse &response);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QElapsedTimer m_clock;
    QMap<QString, QList<FakeResponse>> m_routes;
    FakeResponse m_fallback{404, {}, {}, 0, false};
    QList<ReceivedRequest> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    bool m_holding = false;
    QList<std::pair<QPointer<QTcpSocket>, FakeResponse>> m_held;
};

// A self-signed certificate for 127.0.0.1 and localhost, made with OpenSSL, written as PEM to
// `certificatePath`, the kind of file ZARVEL_CA_FILE names.
struct TlsIdentity
{
    QSslCertificate certificate;
    QSslKey key;
};
TlsIdentity makeTlsIdentity(const QString &certificatePath);

} // namespace Zarvel::Test
