#include "core/app_info.h"
#include "core/preferences.h"
#include "services/updater.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/test_env.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {

QByteArray feed(const QString &version,
                const QString &page = QStringLiteral("https://example.org/zarvel/download"))
{
    return QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Zarvel</title>"
                          "<item><title>Zarvel %1</title><version>%1</version><link>%2</link></item>"
                          "<item><title>Zarvel 0.1</title><version>0.1</version>"
                          "<link>https://example.org/old</link></item></channel></rss>")
        .arg(version, page)
        .toUtf8();
}

const QString newer = QStringLiteral("999.0");
const QString older = QStringLiteral("0.0.1");

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void offWithoutFeedOrInScreenshots_data();
    void offWithoutFeedOrInScreenshots();
    void compareVersions_data();
    void compareVersions();
    void parseFeed_data();
    void parseFeed();
    void byHand_data();
    void byHand();
    void automaticCheckOncePerDay();

private:
    QTemporaryDir m_dir;
    TlsIdentity m_identity;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_server = nullptr;
};

void TestUpdater::initTestCase()
{
    const QString caFile = m_dir.filePath(QStringLiteral("ca.pem"));
    m_identity = makeTlsIdentity(caFile);
}

void TestUpdater::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>(m_identity);
    m_server = &m_services->server();
}

void TestUpdater::cleanup()
{
    m_services.reset();
    m_home.reset();
}

void TestUpdater::offWithoutFeedOrInScreenshots_data()
{
    QTest::addColumn<QString>("feedUrl");
    QTest::addColumn<bool>("screenshots");
    QTest::newRow("no feed") << QString() << false;
    QTest::newRow("blank feed") << QStringLiteral("  ") << false;
    QTest::newRow("screenshot mode") << QStringLiteral("https://127.0.0.1:1/feed.xml") << true;
    QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:1/feed.xml") << false;
    QTest::newRow("no scheme") << QStringLiteral("127.0.0.1/feed.xml") << false;
    QTest::newRow("https without a host") << QStringLiteral("https:///feed.xml") << false;
}

void TestUpdater::offWithoutFeedOrInScreenshots()
{
    QFETCH(QString, feedUrl);
    QFETCH(bool, screenshots);
    Updater updater(m_home->preferences(), Net{m_services->client()}, feedUrl, screenshots);
    QVERIFY(!updater.isActive());
    QVERIFY(!updater.canCheck());
    QVERIFY(!updater.automatic());
    QSignalSpy failed(&updater, &Updater::checkFailed);
    updater.checkForUpdates();
    Zarvel::Test::settle();
    QCOMPARE(failed.size(), 0);
}

void TestUpdater::compareVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<std::optional<int>>("order");
    QTest::newRow("newer patch") << QStringLiteral("1.2.10") << QStringLiteral("1.2.9")
                                 << std::optional<int>(1);
    QTest::newRow("same, fewer parts")
        << QStringLiteral("1.2") << QStringLiteral("1.2.0") << std::optional<int>(0);
    QTest::newRow("older major") << QStringLiteral("0.9.9") << QStringLiteral("1.0")
                                 << std::optional<int>(-1);
    QTest::newRow("not a version") << QStringLiteral("1.2-beta") << QStringLiteral("1.0")
                                   << std::optional<int>();
    QTest::newRow("empty") << QString() << QStringLiteral("1.0") << std::optional<int>();
}

void TestUpdater::compareVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(std::optional<int>, order);
    QCOMPARE(Updater::compareVersions(a, b), order);
}

void TestUpdater::parseFeed_data()
{
    QTest::addColumn<QByteArray>("rss");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("page");
    QTest::newRow("first item is the newest") << feed(QStringLiteral("2.0.1")) << QStringLiteral("2.0.1")
                                              << QStringLiteral("https://example.org/zarvel/download");
    QTest::newRow("not xml") << QByteArray("{\"version\":\"9\"}") << QString() << QString();
    QTest::newRow("no items") << QByteArray("<rss><channel></channel></rss>") << QString() << QString();
    QTest::newRow("page that is no web address")
        << feed(QStringLiteral("2.0"), QStringLiteral("file:///etc/passwd")) << QString() << QString();
    QTest::newRow("item without version")
        << QByteArray("<rss><channel><item><link>https://example.org</link></item></channel></rss>")
        << QString() << QString();
}

void TestUpdater::parseFeed()
{
    QFETCH(QByteArray, rss);
    QFETCH(QString, version);
    QFETCH(QString, page);
    const std::optional<Updater::Release> release = Updater::parseFeed(rss);
    QCOMPARE(release.has_value(), !version.isEmpty());
    if (release) {
        QCOMPARE(release->version, version);
        QCOMPARE(release->page.toString(), page);
    }
}

void TestUpdater::byHand_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("newer") << 200 << feed(newer) << QStringLiteral("offer");
    QTest::newRow("same") << 200 << feed(AppInfo::version()) << QStringLiteral("up to date");
    QTest::newRow("older") << 200 << feed(older) << QStringLiteral("up to date");
    QTest::newRow("not parseable") << 200 << QByteArray("<html>maintenance</html>")
                                   << QStringLiteral("failed");
    QTest::newRow("server error") << 503 << feed(newer) << QStringLiteral("failed");
}

void TestUpdater::byHand()
{
    QCOMPARE(Updater::compareVersions(older, AppInfo::version()), -1);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);
    m_server->on(QStringLiteral("/feed.xml"), status, body);
    m_home->preferences().setValue(QStringLiteral("automaticUpdateChecks"), false);
    Updater updater(m_home->preferences(), Net{m_services->client()},
                    m_server->baseUrl() + QStringLiteral("/feed.xml"), false);
    QVERIFY(updater.isActive());
    QVERIFY(updater.canCheck());
    QSignalSpy offered(&updater, &Updater::updateAvailable);
    QSignalSpy current(&updater, &Updater::upToDate);
    QSignalSpy failed(&updater, &Updater::checkFailed);
    QSignalSpy canCheck(&updater, &Updater::canCheckChanged);

    updater.checkForUpdates();
    // No second check while one runs.
    QVERIFY(!updater.canCheck());
    updater.checkForUpdates();
    QTRY_COMPARE(offered.size() + current.size() + failed.size(), 1);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/feed.xml")).size(), 1);
    QVERIFY(updater.canCheck());
    QCOMPARE(canCheck.size(), 2);
    if (outcome == u"offer") {
        QCOMPARE(offered.first().at(0).toString(), newer);
        QCOMPARE(offered.first().at(1).toUrl(), QUrl(QStringLiteral("https://example.org/zarvel/download")));
    } else if (outcome == u"up to date") {
        QCOMPARE(current.first().at(0).toString(), AppInfo::version());
    } else {
        QVERIFY(!failed.first().at(0).toString().isEmpty());
    }
}

void TestUpdater::automaticCheckOncePerDay()
{
    m_server->on(QStringLiteral("/feed.xml"), 200, feed(AppInfo::version()));
    const QString address = m_server->baseUrl() + QStringLiteral("/feed.xml");
    {
        Updater updater(m_home->preferences(), Net{m_services->client()}, address, false);
        QVERIFY(updater.automatic());
        QSignalSpy current(&updater, &Updater::upToDate);
        QTRY_COMPARE(m_server->requestsTo(QStringLiteral("/feed.xml")).size(), 1);
        QTRY_VERIFY(updater.canCheck());
        // Up to date is said only to a user who asked.
        QCOMPARE(current.size(), 0);
    }
    {
        // Started again the same day: no second request.
        Updater updater(m_home->preferences(), Net{m_services->client()}, address, false);
        Zarvel::Test::settle();
        QCOMPARE(m_server->requestsTo(QStringLiteral("/feed.xml")).size(), 1);
        // Turned off, the choice is kept for the next run.
        updater.setAutomatic(false);
    }
    m_home->preferences().setValue(QStringLiteral("lastUpdateCheck"), 0.0);
    Updater updater(m_home->preferences(), Net{m_services->client()}, address, false);
    QVERIFY(!updater.automatic());
    Zarvel::Test::settle();
    QCOMPARE(m_server->requestsTo(QStringLiteral("/feed.xml")).size(), 1);
}

QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
