/*
 * Checks Http::Client against local fake servers: how addresses are built, which answers count as
 * results, how failures are classified, and when a request that carries a secret may leave. Apart
 * from the pure checks of addresses and rules, a test sets an answer on the server, sends a
 * request, and reads an outcome that holds either a response or a TransportError. init() and
 * cleanup() give each data row its own services, so routes, limits and recorded requests don't
 * carry over. A few tests also change the environment or the application's proxy, which the whole
 * process shares, and put them back.
 */
#include "core/http.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace Zarvel;
using namespace Zarvel::Test;
using Kind = Http::TransportError::Kind;

// These types appear as data columns, which Qt Test stores as QVariant and QFETCH reads back by
// type.
Q_DECLARE_METATYPE(Http::Service)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(FakeResponse)

class TestHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void baseUrls_data();
    void baseUrls();
    void queryValuesAreEncodedWhole_data();
    void queryValuesAreEncodedWhole();
    void everyStatusIsAnAnswer_data();
    void everyStatusIsAnAnswer();
    void transportFailures_data();
    void transportFailures();
    void answerLimits_data();
    void answerLimits();
    void limitsCountFromWhenTheRequestLeaves_data();
    void limitsCountFromWhenTheRequestLeaves();
    void sendsMethodHeadersAndBody();
    void secretRule_data();
    void secretRule();
    void secretRefusedBeforeAnyTraffic();
    void secretFollowsNoRedirectToAnotherHost();
    void trustsTheExtraCertificates();
    void loopbackBypassesTheProxy();
    void goingAwayEndsItsRequests();

private:
    std::unique_ptr<FakeServices> m_services;
    // Borrowed from m_services: set in init() and not to be used once cleanup() has run.
    FakeHttpServer *m_server = nullptr;
};

namespace {
Http::Request requestTo(const QString &url)
{
    Http::Request request;
    request.url = QUrl(url);
    return request;
}
} // namespace

void TestHttp::init()
{
    // With fresh services for each row, a test can take the first recorded request as its own.
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestHttp::cleanup()
{
    m_services.reset();
}

void TestHttp::baseUrls_data()
{
    QTest::addColumn<Http::Service>("service");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("publicHost");
    QTest::newRow("store") << Http::Service::Store << QByteArray("ZARVEL_STORE_URL")
                           << QStringLiteral("https://itunes.apple.com");
    QTest::newRow("marketing") << Http::Service::Marketing << QByteArray("ZARVEL_MARKETING_URL")
                               << QStringLiteral("https://rss.applemarketingtools.com");
    QTest::newRow("hints") << Http::Service::Hints << QByteArray("ZARVEL_HINTS_URL")
                           << QStringLiteral("https://search.itunes.apple.com");
    QTest::newRow("web") << Http::Service::Web << QByteArray("ZARVEL_WEB_URL")
                         << QStringLiteral("https://apps.apple.com");
    QTest::newRow("claude") << Http::Service::Claude << QByteArray("ZARVEL_CLAUDE_URL")
                            << QStringLiteral("https://api.anthropic.com");
    QTest::newRow("asc") << Http::Service::AppStoreConnect << QByteArray("ZARVEL_ASC_URL")
                         << QStringLiteral("https://api.appstoreconnect.apple.com");
}

void TestHttp::baseUrls()
{
    QFETCH(Http::Service, service);
    QFETCH(QByteArray, variable);
    QFETCH(QString, publicHost);
    // A variable already set in the surrounding environment would hide the public address, so it
    // is cleared first.
    qunsetenv(variable.constData());
    QCOMPARE(Http::Client(Http::hostsFromEnvironment()).baseUrl(service), publicHost);
    // The trailing slash is deliberate: joined with a path that starts with one, the result must
    // still have a single slash.
    qputenv(variable.constData(), "http://127.0.0.1:8123/");
    QCOMPARE(Http::Client(Http::hostsFromEnvironment())
                 .url(service, QStringLiteral("/lookup?id=1&country=us"))
                 .toString(),
             QStringLiteral("http://127.0.0.1:8123/lookup?id=1&country=us"));
    // The environment belongs to the whole process, and later tests read it again through
    // hostsFromEnvironment().
    qunsetenv(variable.constData());
}

void TestHttp::queryValuesAreEncodedWhole_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("space") << QStringLiteral("photo editor") << QByteArray("photo%20editor");
    QTest::newRow("untrimmed") << QStringLiteral(" Notes ") << QByteArray("%20Notes%20");
    // Letters outside ASCII go out as their UTF-8 bytes: ç is C3 A7 and ğ is C4 9F.
    QTest::newRow("turkish") << QStringLiteral("çizim ğ") << QByteArray("%C3%A7izim%20%C4%9F");
    // Left as they are, & would end the value and # would cut off the rest of the address as a
    // fragment.
    QTest::newRow("delimiters") << QStringLiteral("a&b=c#d") << QByteArray("a%26b%3Dc%23d");
    // A plus left bare can be read as a space. The percent sign is encoded itself, so the typed
    // %41 goes out as %2541 and comes back as %41, not as "A".
    QTest::newRow("plus and percent") << QStringLiteral("c++ 100%41") << QByteArray("c%2B%2B%20100%2541");
    QTest::newRow("emoji") << QStringLiteral("🎧") << QByteArray("%F0%9F%8E%A7");
}

void TestHttp::queryValuesAreEncodedWhole()
{
    QFETCH(QString, term);
    QFETCH(QByteArray, encoded);
    m_server->on(QStringLiteral("/search"), 200, "{}");
    const QUrl url = m_services->client().url(
        Http::Service::Store, QStringLiteral("/search"),
        {{QStringLiteral("term"), term}, {QStringLiteral("country"), QStringLiteral("us")}});
    QVERIFY(!outcomeOf(m_services->client().get(url)).error);
    // value(0) gives an empty record when nothing arrived, so the comparison fails instead of the
    // access.
    const ReceivedRequest received = m_server->requests().value(0);
    // Compares the raw target as the server received it, since a decoded query could hide a wrong
    // encoding; the next check covers the way back.
    QCOMPARE(received.rawTarget, "/search?term=" + encoded + "&country=us");
    QCOMPARE(received.query.queryItemValue(QStringLiteral("term"), QUrl::FullyDecoded), term);
}

void TestHttp::everyStatusIsAnAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("ok") << 200 << QByteArray(R"({"results":[]})");
    QTest::newRow("throttled, empty") << 403 << QByteArray();
    QTest::newRow("unauthorised") << 401 << QByteArray(R"({"error":{"message":"bad key"}})");
    QTest::newRow("html page") << 404 << QByteArray("<html><body>Not Found</body></html>");
    QTest::newRow("too many") << 429 << QByteArray("{}");
    QTest::newRow("server error") << 500 << QByteArray("oops");
    QTest::newRow("bad gateway") << 502 << QByteArray("<html>502</html>");
    QTest::newRow("unavailable") << 503 << QByteArray("later");
}

// QNetworkReply reports 4xx and 5xx as errors of its own. The client has to hand them back as
// ordinary responses, status and body intact, so that callers can read the server's explanation.
void TestHttp::everyStatusIsAnAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    m_server->on(QStringLiteral("/a"), status, body);
    const auto outcome = outcomeOf(
        m_services->client().get(m_services->client().url(Http::Service::Store, QStringLiteral("/a"))));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->status, status);
    QCOMPARE(outcome.value->body, body);
}

void TestHttp::transportFailures_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    // Only the start of this message is fixed; the text after the colon varies with the failure,
    // which is why the test compares with startsWith().
    const QString network = QStringLiteral("Bağlantı hatası: ");
    const QString timedOut = QStringLiteral("İstek zaman aşımına uğradı.");
    QTest::newRow("connection dropped") << QStringLiteral("drop") << Kind::Network << network;
    QTest::newRow("nobody listening") << QStringLiteral("closed port") << Kind::Network << network;
    QTest::newRow("slow answer") << QStringLiteral("slow") << Kind::TimedOut << timedOut;
    // Never silent for long, so only the deadline ends it.
    QTest::newRow("dripping answer") << QStringLiteral("drip") << Kind::TimedOut << timedOut;
    QTest::newRow("context destroyed")
        << QStringLiteral("cancel") << Kind::Cancelled << QStringLiteral("İstek iptal edildi.");
}

void TestHttp::transportFailures()
{
    QFETCH(QString, situation);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    Http::Request request = requestTo(m_server->baseUrl() + QStringLiteral("/a"));
    if (situation == u"drip") {
        // A piece every 10 ms keeps well inside the one second of allowed silence, while the whole
        // answer takes longer than the 300 ms deadline limit.
        FakeResponse trickle{200, QByteArray(200, 'x'), {}};
        trickle.dripMs = 10;
        m_server->on(QStringLiteral("/a"), trickle);
        request.timeout = std::chrono::seconds(1);
        m_services->client().setDeadlineLimit(std::chrono::milliseconds(300));
    } else if (situation == u"drop") {
        // The last value, true, makes the server drop the connection instead of answering.
        m_server->on(QStringLiteral("/a"), FakeResponse{200, {}, {}, 0, true});
    } else if (situation == u"closed port") {
        // Listening once yields a port number that is really free. The server closes at the end of
        // this block, so nobody answers there when the request is sent.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        request.url.setPort(closed.serverPort());
    } else if (situation == u"slow") {
        // The answer comes after 5000 ms, far past the 100 ms limit, so the silence is what ends
        // the request.
        m_server->on(QStringLiteral("/a"), 200, "late", 5000);
        request.timeout = std::chrono::milliseconds(100);
    } else {
        m_server->on(QStringLiteral("/a"), 200, "late", 5000);
        // The context is destroyed once the server has received the request, so the cancellation
        // strikes a request already under way and not one that never left. The late answer leaves
        // time for it.
        auto *context = new QObject;
        request.context = context;
        connect(m_server, &FakeHttpServer::requestReceived, context, &QObject::deleteLater);
    }
    const auto outcome = outcomeOf(m_services->client().send(request));
    // Empty when the request succeeded or failed with another type of error, so the check below
    // covers both cases.
    const auto error = outcome.errorAs<Http::TransportError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), kind);
    QVERIFY2(error->message().startsWith(message), qPrintable(error->message()));
}

void TestHttp::answerLimits_data()
{
    QTest::addColumn<FakeResponse>("response");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("fits");
    constexpr qint64 small = 1000;
    // The limit itself is allowed: 1000 bytes pass and 1001 fail.
    QTest::newRow("at the limit") << FakeResponse{200, QByteArray(small, 'x'), {}} << small << true;
    QTest::newRow("one byte over") << FakeResponse{200, QByteArray(small + 1, 'x'), {}} << small << false;
    // The announced length alone tells: the answer stalls after its first byte.
    QTest::newRow("announced over")
        << FakeResponse{200, "x", {{"Content-Length", QByteArray::number(Http::textAnswerLimit + 1)}}}
        << Http::textAnswerLimit << false;
    // No length is announced here, so the client has to count the bytes as they come.
    FakeResponse endless{200, "{", {}};
    endless.endless = true;
    QTest::newRow("without end and unannounced") << endless << Http::textAnswerLimit << false;
    // 64 KB that expand to 64 MiB.
    QTest::newRow("compressed past the limit")
        << FakeResponse{200, readData(QStringLiteral("http/zeros-64MiB.gz")), {{"Content-Encoding", "gzip"}}}
        << Http::textAnswerLimit << false;
    // Real answers are far below their limits.
    QTest::newRow("a large store answer")
        << FakeResponse{200, QByteArray(3'000'000, ' '), {}} << Http::textAnswerLimit << true;
    QTest::newRow("a large screenshot")
        << FakeResponse{200, QByteArray(12'000'000, '\x7f'), {}} << Http::imageAnswerLimit << true;
    QTest::newRow("a long Claude answer")
        << FakeResponse{200, QByteArray(500'000, 'a'), {}} << Http::claudeAnswerLimit << true;
}

// Past its limit an answer fails at once, whatever its status, and is not read to its end.
void TestHttp::answerLimits()
{
    QFETCH(FakeResponse, response);
    QFETCH(qint64, limit);
    QFETCH(bool, fits);
    m_server->on(QStringLiteral("/a"), response);
    // A reply that failed to stop would end as timed out instead.
    m_services->client().setTimeoutLimit(std::chrono::seconds(5));
    Http::Request request = requestTo(m_server->baseUrl() + QStringLiteral("/a"));
    // The limit belongs to the request, so each row can use the one meant for its kind of answer.
    request.maxBodyBytes = limit;
    const auto outcome = outcomeOf(m_services->client().send(request));
    if (fits) {
        QVERIFY(outcome.value);
        // Sizes are enough here, and a failure doesn't print megabytes of body.
        QCOMPARE(outcome.value->body.size(), response.body.size());
        return;
    }
    const auto error = outcome.errorAs<Http::TransportError>();
    QVERIFY(error);
    // The kind tells an answer that was stopped for its size from one that merely ran out of time.
    QCOMPARE(error->kind(), Kind::TooLarge);
    QCOMPARE(error->message(), QStringLiteral("Sunucunun cevabı beklenenden büyük; istek durduruldu."));
}

void TestHttp::limitsCountFromWhenTheRequestLeaves_data()
{
    // Chooses which limit is put to the test: the time allowed without any data, or the time
    // allowed for the whole request.
    QTest::addColumn<bool>("silence");
    QTest::newRow("silence") << true;
    QTest::newRow("deadline") << false;
}

// Qt sends six requests to a host at a time and queues the rest: a request that waits there longer
// than its limits, while the six before it trickle in, still gets its answer.
void TestHttp::limitsCountFromWhenTheRequestLeaves()
{
    QFETCH(bool, silence);
    constexpr std::chrono::milliseconds limit(1500);
    // These answers must outlast the 1700 ms wait below: 40 bytes dripped 50 ms apart take about
    // 2000 ms.
    FakeResponse busy{200, QByteArray(40, 'x'), {}};
    busy.dripMs = 50;
    m_server->on(QStringLiteral("/busy"), busy);
    m_server->on(QStringLiteral("/a"), 200, "answer");
    std::vector<QCoro::Task<Outcome<Http::Response>>> busyOnes;
    for (int i = 0; i < 6; ++i) {
        Http::Request request = requestTo(m_server->baseUrl() + QStringLiteral("/busy"));
        // Generous limits, so that the six can't fail by themselves and free a place early.
        request.timeout = request.deadline = std::chrono::minutes(1);
        // settle() gives back a task at once, where outcomeOf() gives the finished outcome, so the
        // six run side by side.
        busyOnes.push_back(settle(m_services->client().send(request)));
    }
    // Just one of the two limits is shortened in each row; the other keeps its default, so a
    // failure points to the limit at fault.
    Http::Request queued = requestTo(m_server->baseUrl() + QStringLiteral("/a"));
    (silence ? queued.timeout : queued.deadline) = limit;
    QCoro::Task<Outcome<Http::Response>> answer = settle(m_services->client().send(queued));
    // Waits until all six are with the server; from then on no place is free for the seventh.
    QTRY_COMPARE(m_server->requestsTo(QStringLiteral("/busy")).size(), 6);
    // 1500 ms plus 200 ms: a limit counted from send() would have run out by now.
    QTest::qWait(int(limit.count()) + 200);
    // Shows that the request really was still queued during that wait. Had it left earlier, the
    // test would prove nothing.
    QVERIFY(m_server->requestsTo(QStringLiteral("/a")).isEmpty());

    const Outcome<Http::Response> outcome = QCoro::waitFor(std::move(answer));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->body, QByteArray("answer"));
}

void TestHttp::sendsMethodHeadersAndBody()
{
    m_server->on(QStringLiteral("/v1/messages"), 201, "{}");
    Http::Request request = requestTo(m_server->baseUrl() + QStringLiteral("/v1/messages"));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}, {"x-api-key", "k"}};
    request.body = R"({"a":1})";
    // Plain http is accepted here because the fake server is on the loopback address; see the rows
    // of secretRule.
    request.carriesSecret = true;
    const auto outcome = outcomeOf(m_services->client().send(request));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->status, 201);
    const ReceivedRequest received = m_server->requests().value(0);
    QCOMPARE(received.method, QByteArray("POST"));
    // The server records header names in lower case, so Content-Type is looked up as content-type.
    QCOMPARE(received.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(received.headers.value("x-api-key"), QByteArray("k"));
    QCOMPARE(received.body, request.body);
}

void TestHttp::secretRule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << QStringLiteral("https://api.example.com/v1") << true;
    QTest::newRow("http loopback v4") << QStringLiteral("http://127.0.0.1:9000/v1") << true;
    QTest::newRow("http loopback v4 range") << QStringLiteral("http://127.8.0.1/v1") << true;
    QTest::newRow("http loopback v6") << QStringLiteral("http://[::1]:9000/v1") << true;
    // Host names don't depend on case.
    QTest::newRow("http localhost") << QStringLiteral("http://LocalHost/v1") << true;
    QTest::newRow("http remote") << QStringLiteral("http://api.example.com/v1") << false;
    // Starts like a loopback address but is an ordinary name that may lead anywhere, so comparing
    // the beginning of the host isn't enough.
    QTest::newRow("http look-alike") << QStringLiteral("http://127.0.0.1.example.com/v1") << false;
    // A private address is still another machine, and plain http would carry the secret across the
    // network.
    QTest::newRow("http private lan") << QStringLiteral("http://192.168.1.4/v1") << false;
    // A loopback host doesn't help when the scheme is neither https nor http.
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/v1") << false;
}

void TestHttp::secretRule()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(Http::maySendSecret(QUrl(url)), allowed);
}

void TestHttp::secretRefusedBeforeAnyTraffic()
{
    // Names under .invalid never resolve. A client that tried to connect would fail with
    // Kind::Network, so InsecureSecret shows that the refusal came first.
    Http::Request request = requestTo(QStringLiteral("http://api.example.invalid/v1/messages"));
    request.carriesSecret = true;
    const auto error = outcomeOf(m_services->client().send(request)).errorAs<Http::TransportError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), Kind::InsecureSecret);
}

void TestHttp::secretFollowsNoRedirectToAnotherHost()
{
    FakeHttpServer other;
    QVERIFY(other.listen());
    other.on(QStringLiteral("/landing"), 200, "elsewhere");
    // localhost is a host that maySendSecret() accepts over http, so that rule alone would let
    // this through; what the client must refuse is the move to another host.
    const QByteArray elsewhere = "http://localhost:" + QByteArray::number(other.port()) + "/landing";
    m_server->on(QStringLiteral("/away"), FakeResponse{302, {}, {{"Location", elsewhere}}, 0, false});
    m_server->on(QStringLiteral("/old"), FakeResponse{301, {}, {{"Location", "/new"}}, 0, false});
    m_server->on(QStringLiteral("/new"), 200, "moved");

    Http::Request plain = requestTo(m_server->baseUrl() + QStringLiteral("/away"));
    // Without a secret the redirect is followed. This proves that the route works, so the failure
    // below is due to carriesSecret.
    QCOMPARE(outcomeOf(m_services->client().send(plain)).value->body, QByteArray("elsewhere"));
    QCOMPARE(other.requests().size(), 1);

    Http::Request secret = plain;
    secret.carriesSecret = true;
    secret.headers = {{"x-api-key", "k"}};
    QVERIFY(outcomeOf(m_services->client().send(secret)).errorAs<Http::TransportError>());
    // Still one, the plain request: the secret one never reached the other server.
    QCOMPARE(other.requests().size(), 1);

    Http::Request sameHost = requestTo(m_server->baseUrl() + QStringLiteral("/old"));
    sameHost.carriesSecret = true;
    // A redirect that stays on the same host is followed even with a secret.
    QCOMPARE(outcomeOf(m_services->client().send(sameHost)).value->body, QByteArray("moved"));
}

void TestHttp::trustsTheExtraCertificates()
{
    QTemporaryDir dir;
    const QString caFile = dir.filePath(QStringLiteral("ca.pem"));
    const TlsIdentity identity = makeTlsIdentity(caFile);
    // Two servers: no kept connection carries over from the refused attempt.
    FakeHttpServer untrusted, trusted;
    QVERIFY(untrusted.listenTls(identity.certificate, identity.key));
    QVERIFY(trusted.listenTls(identity.certificate, identity.key));
    trusted.on(QStringLiteral("/v1/apps"), 200, "{}");

    // The default client doesn't know the authority made for this test, so the TLS handshake
    // fails, which it reports as a network error.
    const auto refused =
        outcomeOf(m_services->client().send(requestTo(untrusted.baseUrl() + QStringLiteral("/v1/apps"))))
            .errorAs<Http::TransportError>();
    QVERIFY(refused);
    QCOMPARE(refused->kind(), Kind::Network);

    qputenv("ZARVEL_CA_FILE", caFile.toUtf8());
    // The certificates are read from the environment here, as arguments to the client, so the
    // variable can be cleared before the first request is sent.
    Http::Client trusting(Http::hostsFromEnvironment(), Http::certificatesFromEnvironment());
    qunsetenv("ZARVEL_CA_FILE");
    const auto outcome = outcomeOf(trusting.send(requestTo(trusted.baseUrl() + QStringLiteral("/v1/apps"))));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->status, 200);
}

void TestHttp::loopbackBypassesTheProxy()
{
    // Takes a free port and closes it again, leaving a proxy address where nobody answers. A
    // request sent through it would fail.
    QTcpServer deadProxy;
    QVERIFY(deadProxy.listen(QHostAddress::LocalHost));
    const quint16 proxyPort = deadProxy.serverPort();
    deadProxy.close();
    // This applies to the whole application, so the client would use it by default.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort));
    m_server->on(QStringLiteral("/a"), 200, "direct");
    const auto outcome =
        outcomeOf(m_services->client().get(QUrl(m_server->baseUrl() + QStringLiteral("/a"))));
    // Put back before the checks: a failing QVERIFY returns at once and would leave the dead proxy
    // in place for the tests that follow.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    QVERIFY(outcome.value);
    QCOMPARE(outcome.value->body, QByteArray("direct"));
}

// A client that goes lets every caller still waiting on it finish, as cancelled.
void TestHttp::goingAwayEndsItsRequests()
{
    // The server accepts the request but keeps back its answer, so the call is still open when the
    // client goes.
    m_server->setHolding(true);
    auto client = std::make_unique<Http::Client>(FakeServices::hostsAt(m_server->baseUrl()));
    QCoro::Task<Http::Response> waiting =
        client->get(client->url(Http::Service::Store, QStringLiteral("/a")));
    // Waits until the server holds the request; otherwise the client could be destroyed before
    // anything was sent.
    QTRY_COMPARE(m_server->heldCount(), 1);
    client.reset();
    // Checked with no event loop run in between, so the client's destructor must itself have
    // finished the waiting call.
    QVERIFY(waiting.isReady());
    const auto error = outcomeOf(std::move(waiting)).errorAs<Http::TransportError>();
    QVERIFY(error);
    QCOMPARE(error->kind(), Kind::Cancelled);
}

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
