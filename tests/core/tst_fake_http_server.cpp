/*
 * Drives the fake HTTP server with a real QNetworkAccessManager, over plain HTTP and TLS. Each
 * test starts the server listening, sets answers by path, sends requests to its baseUrl(), then
 * checks both what the client received and what the server recorded. The dripping and endless
 * answers are read while they are still arriving, so those checks depend on the event loop
 * running.
 */
#include "support/fake_http_server.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel::Test;

// The test kit itself: later tests trust what it records.
class TestFakeHttpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersAndRecords();
    void speaksTls();
    void dripsAndStreams();
};

namespace {
// Gives up after five seconds and hands the reply back even if it hasn't finished; the caller's
// own checks then fail. The reply still belongs to the caller.
QNetworkReply *waitFor(QNetworkReply *reply)
{
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    return reply;
}
} // namespace

void TestFakeHttpServer::answersAndRecords()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    server.on(QStringLiteral("/search"), 403, QByteArray());
    // Answers are used in order and the last one repeats: with two set, the third request below
    // gets "two" again.
    server.onSequence(QStringLiteral("/seq"), {{200, "one", {}, 0, false}, {500, "two", {}, 0, false}});
    QNetworkAccessManager manager;

    QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/search?term=a%20b&country=us")));
    request.setRawHeader("X-Test", "yes");
    std::unique_ptr<QNetworkReply> reply(waitFor(manager.get(request)));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
    QCOMPARE(server.requests().size(), 1);
    const ReceivedRequest received = server.requests().first();
    // The path is recorded without its query, which is kept apart and decoded, so a%20b reads back
    // as "a b".
    QCOMPARE(received.path, QStringLiteral("/search"));
    QCOMPARE(received.query.queryItemValue(QStringLiteral("term")), QStringLiteral("a b"));
    // Sent as X-Test and looked up as x-test: recorded header names are in lower case.
    QCOMPARE(received.headers.value("x-test"), QByteArray("yes"));

    const QUrl seq(server.baseUrl() + QStringLiteral("/seq"));
    // Each request is finished before the next is sent, so the order in which the server sees them
    // is fixed.
    std::unique_ptr<QNetworkReply> first(waitFor(manager.get(QNetworkRequest(seq))));
    std::unique_ptr<QNetworkReply> second(waitFor(manager.get(QNetworkRequest(seq))));
    std::unique_ptr<QNetworkReply> third(waitFor(manager.get(QNetworkRequest(seq))));
    QCOMPARE(first->readAll(), QByteArray("one"));
    QCOMPARE(second->readAll(), QByteArray("two"));
    QCOMPARE(third->readAll(), QByteArray("two"));
    std::unique_ptr<QNetworkReply> unknown(
        waitFor(manager.get(QNetworkRequest(QUrl(server.baseUrl() + QStringLiteral("/nothing"))))));
    QCOMPARE(unknown->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
}

void TestFakeHttpServer::speaksTls()
{
    QTemporaryDir dir;
    // Besides returning the certificate and key, this leaves ca.pem in the folder, which the
    // client loads below.
    const TlsIdentity identity = makeTlsIdentity(dir.filePath(QStringLiteral("ca.pem")));
    FakeHttpServer server;
    QVERIFY(server.listenTls(identity.certificate, identity.key));
    server.on(QStringLiteral("/hook"), 200, "ok");
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(server.baseUrl() + QStringLiteral("/hook")));
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Added to the default authorities for this request alone. Without it the client would refuse
    // the server's certificate.
    config.addCaCertificates(dir.filePath(QStringLiteral("ca.pem")));
    request.setSslConfiguration(config);
    std::unique_ptr<QNetworkReply> reply(waitFor(manager.post(request, QByteArray("{}"))));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("ok"));
    QCOMPARE(server.requests().first().body, QByteArray("{}"));
}

// A dripped body comes whole, in pieces; an endless one keeps coming while the client reads.
void TestFakeHttpServer::dripsAndStreams()
{
    FakeHttpServer server;
    QVERIFY(server.listen());
    FakeResponse trickle{200, "abcde", {}};
    trickle.dripMs = 20;
    server.on(QStringLiteral("/drip"), trickle);
    FakeResponse endless{200, "{", {}};
    endless.endless = true;
    server.on(QStringLiteral("/endless"), endless);
    QNetworkAccessManager manager;

    std::unique_ptr<QNetworkReply> dripped(
        manager.get(QNetworkRequest(QUrl(server.baseUrl() + QStringLiteral("/drip")))));
    // Attached before the event loop runs again, so the first piece isn't missed.
    QSignalSpy pieces(dripped.get(), &QNetworkReply::readyRead);
    waitFor(dripped.get());
    QCOMPARE(dripped->readAll(), QByteArray("abcde"));
    // Pieces may merge on their way, so the exact number isn't fixed; more than one is enough to
    // show that the body didn't come at once.
    QVERIFY(pieces.size() > 1);

    std::unique_ptr<QNetworkReply> streamed(
        manager.get(QNetworkRequest(QUrl(server.baseUrl() + QStringLiteral("/endless")))));
    QVERIFY(QTest::qWaitFor([&] { return streamed->bytesAvailable() > 1'000'000; }));
    // A million bytes have arrived and the reply is still open, so the body didn't simply end
    // there.
    QVERIFY(streamed->isRunning());
    // The body set above comes first, followed by filler.
    QVERIFY(streamed->readAll().startsWith("{xxx"));
    // This answer has no end of its own, so the client has to stop it.
    streamed->abort();
}

QTEST_GUILESS_MAIN(TestFakeHttpServer)
#include "tst_fake_http_server.moc"
