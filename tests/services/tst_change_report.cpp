/*
 * Sends lists of change lines through a ChangeReport and checks both outputs: the desktop
 * notification and the message posted to the "webhook" address in the preferences. Each test gets
 * its own home, fake server and report, while the notifier and the TLS identity are shared by the
 * whole run. The notification is checked as soon as notify() returns, but the post has to be
 * waited for.
 */
#include "core/http.h"
#include "core/preferences.h"
#include "services/change_report.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/recording_notifier.h"
#include "support/test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestChangeReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void reportOfSixLines();
    void reportOfOneLine();
    void noWebhookStillNotifies_data();
    void noWebhookStillNotifies();

private:
    // Lives as long as the test object, so the path to ca.pem stays valid for each test.
    QTemporaryDir m_dir;
    TlsIdentity m_identity;
    std::unique_ptr<TempHome> m_home;
    // The chat service: https with a certificate the client trusts.
    std::unique_ptr<FakeServices> m_services;
    RecordingNotifier m_notifier;
    std::unique_ptr<ChangeReport> m_report;
};

namespace {
QStringList lines(int count)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result.append(QStringLiteral("line %1").arg(i));
    return result;
}
} // namespace

void TestChangeReport::initTestCase()
{
    const QString caFile = m_dir.filePath(QStringLiteral("ca.pem"));
    m_identity = makeTlsIdentity(caFile);
}

void TestChangeReport::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>(m_identity);
    // The notifier outlives the single test, so without this the size checks would also count
    // earlier notifications.
    m_notifier.shown.clear();
    m_report = std::make_unique<ChangeReport>(m_notifier, m_home->preferences(), m_services->client());
}

void TestChangeReport::cleanup()
{
    // The report was built from the other two objects, so it goes first.
    m_report.reset();
    m_services.reset();
    m_home.reset();
}

void TestChangeReport::reportOfSixLines()
{
    FakeHttpServer &chat = m_services->server();
    chat.on(QStringLiteral("/services/T0/B0/abc"), 200, "ok");
    m_home->preferences().setValue(QStringLiteral("webhook"),
                                   QString(chat.baseUrl() + QStringLiteral("/services/T0/B0/abc")));

    m_report->notify(lines(6));

    QCOMPARE(m_notifier.shown.size(), 1);
    QCOMPARE(m_notifier.shown.first().title, QStringLiteral("Zarvel · değişiklik: 6"));
    QCOMPARE(m_notifier.shown.first().body, QStringLiteral("line 1\nline 2\nline 3\nline 4"));
    // Runs the event loop until the post arrives; first() below needs a non-empty list.
    QTRY_COMPARE(chat.requests().size(), 1);
    const QJsonObject message = QJsonDocument::fromJson(chat.requests().first().body).object();
    QCOMPARE(message.value(u"text").toString(),
             QStringLiteral("*Zarvel*\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6"));
}

void TestChangeReport::reportOfOneLine()
{
    const QString note = QStringLiteral("Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.");
    m_report->notify({note});
    m_report->notify({note});
    // Every report is a notification of its own.
    QCOMPARE(m_notifier.shown.size(), 2);
    QCOMPARE(m_notifier.shown.last().title, QStringLiteral("Zarvel · değişiklik: 1"));
    QCOMPARE(m_notifier.shown.last().body, note);
}

void TestChangeReport::noWebhookStillNotifies_data()
{
    QTest::addColumn<bool>("set");
    // "{server}" stands for the fake chat server's plain http address.
    QTest::addColumn<QString>("address");
    // Here the key is never written, while the next row stores an empty value.
    QTest::newRow("no preference") << false << QString();
    QTest::newRow("empty address") << true << QString();
    QTest::newRow("plain http") << true << QStringLiteral("{server}/hook");
}

void TestChangeReport::noWebhookStillNotifies()
{
    QFETCH(bool, set);
    QFETCH(QString, address);
    FakeHttpServer chat;
    QVERIFY(chat.listen());
    // No path is registered on this server, so the fallback answers whatever is requested.
    chat.setFallback(FakeResponse{200, "ok", {}, 0, false});
    if (set)
        m_home->preferences().setValue(QStringLiteral("webhook"),
                                       address.replace(QStringLiteral("{server}"), chat.baseUrl()));

    m_report->notify(lines(2));

    QCOMPARE(m_notifier.shown.size(), 1);
    // A message that went out would reach the server before this request is answered.
    QVERIFY(outcomeOf(m_services->client().get(QUrl(chat.baseUrl() + QStringLiteral("/after")))).value);
    // The one request is the test's own /after, so in the "plain http" row nothing was posted to
    // /hook.
    QCOMPARE(chat.requests().size(), 1);
    QCOMPARE(chat.requests().first().path, QStringLiteral("/after"));
}

QTEST_GUILESS_MAIN(TestChangeReport)
#include "tst_change_report.moc"
