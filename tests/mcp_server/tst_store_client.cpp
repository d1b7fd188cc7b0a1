/*
 * Runs StoreClient against a local fake HTTP server and checks which replies come back as JSON,
 * how a search address is encoded and what a timeout leaves behind. The server and the HTTP client
 * live as long as the test object, so init() empties the recorded requests before each test
 * function and each data row. The request counts and indexes checked below depend on that.
 */
#include "core/http.h"
#include "mcp_server/store_client.h"
#include "support/fake_services.h"

#include <QJsonObject>
#include <QNetworkReply>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestStoreClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void invalidAddress();
    void searchQueryIsEncoded();
    void timeoutAbortsTheRequest();

private:
    // Declared before m_http, whose initialiser reads the server's address: members are built in
    // declaration order.
    Test::FakeServices m_services;
    // A trailing slash in the host makes no double slash.
    Http::Client m_http{Test::FakeServices::hostsAt(m_services.server().baseUrl() + u'/')};
};

namespace {
Test::FakeHttpServer *server;
} // namespace

void TestStoreClient::initTestCase()
{
    server = &m_services.server();
}

void TestStoreClient::init()
{
    server->clearRequests();
}

void TestStoreClient::answers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("drop");
    // Whether a value comes back follows from the body, not the status: a 404 with JSON gives one,
    // a 200 with plain text does not.
    QTest::addColumn<bool>("parsed");
    QTest::newRow("object") << 200 << QByteArray(R"({"a":1})") << false << true;
    QTest::newRow("array") << 200 << QByteArray("[1]") << false << true;
    QTest::newRow("error status with a JSON body") << 404 << QByteArray(R"({"a":1})") << false << true;
    QTest::newRow("not JSON") << 200 << QByteArray("page depth is limited") << false << false;
    QTest::newRow("empty body") << 403 << QByteArray() << false << false;
    QTest::newRow("connection dropped") << 200 << QByteArray(R"({"a":1})") << true << false;
}

void TestStoreClient::answers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, drop);
    QFETCH(bool, parsed);
    server->on(u"/x"_s, Test::FakeResponse{status, body, {}, 0, drop});
    StoreClient client(m_http);
    const auto answer = client.fetchJSON(server->baseUrl() + u"/x"_s);
    QCOMPARE(answer.has_value(), parsed);
    // Qt sends a GET once more when the connection drops before an answer.
    QVERIFY(!server->requestsTo(u"/x"_s).isEmpty());
    QCOMPARE(server->requests()[0].method, "GET");
}

void TestStoreClient::invalidAddress()
{
    StoreClient client(m_http);
    // The bracket of the IPv6 host is never closed, and the second text has no scheme. Both give
    // no value, and no request reaches the server.
    QVERIFY(!client.fetchJSON(u"http://[::1"_s));
    QVERIFY(!client.fetchJSON(u"no address"_s));
    QCOMPARE(server->requests().size(), 0);
}

void TestStoreClient::searchQueryIsEncoded()
{
    server->on(u"/search"_s, 200, R"({"results":[{"trackId":1},{"trackId":2}]})");
    StoreClient client(m_http);
    // Unencoded, & and = would split the query, # would cut it off and + could be read as a space.
    // Letters outside ASCII go out as UTF-8 bytes, so ğ becomes %C4%9F.
    const QString term = u"c++ & notes=1#top ğüş"_s;
    QCOMPARE(client.search(term, u"tr"_s, u"software"_s, 7).size(), 2);
    const auto requests = server->requestsTo(u"/search"_s);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].rawTarget, "/search?term=c%2B%2B%20%26%20notes%3D1%23top%20%C4%9F%C3%BC%C5%9F"
                                    "&country=tr&entity=software&limit=7");
}

void TestStoreClient::timeoutAbortsTheRequest()
{
    server->on(u"/slow"_s, 200, R"({"late":true})", 5000);
    server->on(u"/fast"_s, 200, R"({"fast":true})");
    StoreClient client(m_http);
    // Far below the 5000 ms delay of /slow, so the wait runs out first.
    client.setWait(std::chrono::milliseconds(100));
    QVERIFY(!client.fetchJSON(server->baseUrl() + u"/slow"_s));
    // Nothing is left running, and the next answer is the next request's own.
    QTRY_VERIFY(m_http.manager()->findChildren<QNetworkReply *>().isEmpty());
    const auto answer = client.fetchJSON(server->baseUrl() + u"/fast"_s);
    QVERIFY(answer);
    QCOMPARE(answer->toObject(), QJsonObject({{u"fast"_s, true}}));
}

QTEST_GUILESS_MAIN(TestStoreClient)
#include "tst_store_client.moc"
