#include "core/http.h"
#include "services/webhook.h"
#include "support/coro.h"
#include "support/fake_services.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestWebhook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void message_data();
    void message();
    void refusedAddresses_data();
    void refusedAddresses();
    void postsOverTls();
    void plainHttpSendsNothing();
};

namespace {
QStringList sixLines()
{
    return {QStringLiteral("Notes · budget: #4 (▲7)"),
            QStringLiteral("b"),
            QStringLiteral("c"),
            QStringLiteral("d"),
            QStringLiteral("e"),
            QStringLiteral("f")};
}

// Lines whose message text is `characters` long, "*Zarvel*" and its line break included.
QStringList textOfLength(int characters, const QString &character = QStringLiteral("x"))
{
    return {character.repeated(characters - 9)};
}
} // namespace

void TestWebhook::message_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    const QString slack = QStringLiteral("https://hooks.slack.com/services/T0/B0/abc");
    const QString discord = QStringLiteral("https://discord.com/api/webhooks/1/abc");
    const QString long2500 = QStringLiteral("*Zarvel*\n") + QString(2491, u'x');
    QTest::newRow("six lines, Slack-style")
        << slack << sixLines() << QStringLiteral("text")
        << QStringLiteral("*Zarvel*\nNotes · budget: #4 (▲7)\nb\nc\nd\ne\nf");
    QTest::newRow("2500 characters to Discord")
        << discord << textOfLength(2500) << QStringLiteral("content") << long2500.left(1900);
    QTest::newRow("2500 characters, Slack-style")
        << slack << textOfLength(2500) << QStringLiteral("text") << long2500;
    const QString thumb = QStringLiteral("👍🏽");
    QTest::newRow("Discord cut keeps characters whole")
        << QStringLiteral("https://discordapp.com/api/webhooks/1/abc") << textOfLength(2000, thumb)
        << QStringLiteral("content") << QStringLiteral("*Zarvel*\n") + thumb.repeated(1891);
    QTest::newRow("discord in the path only")
        << QStringLiteral("https://chat.example.com/discord/hook") << QStringList{QStringLiteral("a")}
        << QStringLiteral("text") << QStringLiteral("*Zarvel*\na");
}

void TestWebhook::message()
{
    QFETCH(QString, address);
    QFETCH(QStringList, lines);
    QFETCH(QString, member);
    QFETCH(QString, value);
    const std::optional<Http::Request> request = Webhook::request(address, lines);
    QVERIFY(request);
    QCOMPARE(request->method, QByteArray("POST"));
    QCOMPARE(request->url, QUrl(address));
    const QJsonObject body = QJsonDocument::fromJson(request->body).object();
    QCOMPARE(body.keys(), QStringList{member});
    QCOMPARE(body.value(member).toString(), value);
    // Compact JSON: nothing but the one member.
    QCOMPARE(request->body, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void TestWebhook::refusedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http") << QStringLiteral("http://hooks.slack.com/services/T0/B0/abc");
    QTest::newRow("empty") << QString();
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://hooks.slack.com/services/T0/B0/abc");
    QTest::newRow("other scheme") << QStringLiteral("ftp://hooks.slack.com/x");
    QTest::newRow("no scheme") << QStringLiteral("hooks.slack.com/services/T0/B0/abc");
    QTest::newRow("not a URL") << QStringLiteral("https://hooks slack com/x");
}

void TestWebhook::refusedAddresses()
{
    QFETCH(QString, address);
    QVERIFY(!Webhook::request(address, sixLines()));
}

void TestWebhook::postsOverTls()
{
    QTemporaryDir dir;
    const QString caFile = dir.filePath(QStringLiteral("ca.pem"));
    FakeServices services(makeTlsIdentity(caFile));
    FakeHttpServer &server = services.server();
    server.on(QStringLiteral("/services/T0/B0/abc"), 200, "ok");

    QCoro::waitFor(Webhook::post(services.client(), server.baseUrl() + QStringLiteral("/services/T0/B0/abc"),
                                 sixLines()));

    QCOMPARE(server.requests().size(), 1);
    const ReceivedRequest request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.rawTarget, QByteArray("/services/T0/B0/abc"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    QCOMPARE(request.body,
             QStringLiteral(R"({"text":"*Zarvel*\nNotes · budget: #4 (▲7)\nb\nc\nd\ne\nf"})").toUtf8());
}

void TestWebhook::plainHttpSendsNothing()
{
    FakeServices services;
    FakeHttpServer &server = services.server();
    server.setFallback(FakeResponse{200, "ok", {}, 0, false});
    QCoro::waitFor(Webhook::post(services.client(), server.baseUrl() + QStringLiteral("/hook"), sixLines()));
    QCoro::waitFor(Webhook::post(services.client(), QString(), sixLines()));
    // A request that went out would reach the server before this one is answered.
    QVERIFY(outcomeOf(services.client().get(QUrl(server.baseUrl() + QStringLiteral("/after")))).value);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().path, QStringLiteral("/after"));
}

QTEST_GUILESS_MAIN(TestWebhook)
#include "tst_webhook.moc"
