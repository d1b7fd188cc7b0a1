/*
 * Checks how the address of a store page is put together from the host, country, app number and
 * Mac flag, and which address reaches the opener. The opener records addresses instead of opening
 * them, so no browser or network is involved.
 */
#include "core/http.h"
#include "support/recording_opener.h"
#include "widgets/open_in_store.h"

#include <QTest>

using namespace Zarvel;

class TestOpenInStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressForms_data();
    void addressForms();
    void opensTheWebPageThroughTheOpener();
};

void TestOpenInStore::addressForms_data()
{
    QTest::addColumn<QString>("web");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("country");
    QTest::addColumn<bool>("mac");
    QTest::addColumn<QString>("address");
    const QString host = QStringLiteral("https://apps.example.test");
    QTest::newRow("iPhone") << host << qint64(42) << QStringLiteral("tr") << false
                            << QStringLiteral("https://apps.example.test/tr/app/id42");
    // For a Mac app only the scheme changes; host and path are formed as for an iPhone app.
    QTest::newRow("Mac") << host << qint64(1234567890) << QStringLiteral("us") << true
                         << QStringLiteral("macappstore://apps.example.test/us/app/id1234567890");
    QTest::newRow("host with port and slash")
        << QStringLiteral("http://127.0.0.1:8080/") << qint64(7) << QStringLiteral("de") << true
        << QStringLiteral("macappstore://127.0.0.1:8080/de/app/id7");
    // The space in the country makes the address invalid, and an invalid QUrl turns into an empty
    // string.
    QTest::newRow("does not parse") << host << qint64(42) << QStringLiteral("t r") << false << QString();
}

void TestOpenInStore::addressForms()
{
    QFETCH(QString, web);
    QFETCH(qint64, id);
    QFETCH(QString, country);
    QFETCH(bool, mac);
    QFETCH(QString, address);
    Http::Hosts hosts;
    hosts.web = web;
    QCOMPARE(storePageUrl(Http::Client(hosts), id, country, mac).toString(), address);
}

void TestOpenInStore::opensTheWebPageThroughTheOpener()
{
    Http::Hosts hosts;
    hosts.web = QStringLiteral("https://apps.example.test");
    const Http::Client http(hosts);
    Test::RecordingOpener opener;
    openInStore(opener, http, 42, QStringLiteral("tr"), false);
    // Without a Mac store application a Mac app's page opens in the browser too.
    openInStore(opener, http, 9, QStringLiteral("us"), true);
    // Must leave no entry: the list below holds just the two earlier addresses, in call order.
    openInStore(opener, http, 5, QStringLiteral("t r"), false);
    const QList<QUrl> expected{QUrl(QStringLiteral("https://apps.example.test/tr/app/id42")),
                               QUrl(QStringLiteral("https://apps.example.test/us/app/id9"))};
    QCOMPARE(opener.opened, expected);
}

// Nothing here needs a window or a screen, so the test runs on a core application alone.
QTEST_GUILESS_MAIN(TestOpenInStore)
#include "tst_open_in_store.moc"
