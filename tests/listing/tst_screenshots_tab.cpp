#include "core/http.h"
#include "listing/app_chip.h"
#include "listing/screenshot_tile.h"
#include "listing/screenshots_tab.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "ui/card.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestScreenshotsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaultChoice();
    void shortNames_data();
    void shortNames();
    void stripsSelectedFirstAndTiles();
    void lookupsOneAtATimeAndTheNewestChoiceShows();
    void onlyWebAddresses_data();
    void onlyWebAddresses();

private:
    // A fresh store and server per test.
    std::unique_ptr<StoreFixture> m_fixture;
    Test::FakeHttpServer *m_server = nullptr;
};

namespace {
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray lookup(qint64 id, const QString &name, const QStringList &shots)
{
    QString urls;
    for (const QString &shot : shots)
        urls += (urls.isEmpty() ? u""_s : u","_s) + u"\""_s + shot + u"\""_s;
    return (uR"({"resultCount":1,"results":[{"trackId":%1,"trackName":"%2","version":"1.2","userRatingCount":5,)"
            uR"("averageUserRating":4.5,"screenshotUrls":[%3]}]})"_s)
        .arg(id)
        .arg(name, urls)
        .toUtf8();
}
} // namespace

void TestScreenshotsTab::init()
{
    m_fixture = std::make_unique<StoreFixture>();
    m_server = &m_fixture->server();
}

void TestScreenshotsTab::defaultChoice()
{
    QList<TrackedApp> apps;
    for (qint64 id = 1; id <= 5; ++id)
        apps.append(trackedApp(id, u"App"_s));
    QCOMPARE(ScreenshotsTab::defaultChoice(apps, 5), (QList<qint64>{1, 2, 3, 5}));
    QCOMPARE(ScreenshotsTab::defaultChoice(apps, 2), (QList<qint64>{1, 2, 3}));
    QCOMPARE(ScreenshotsTab::defaultChoice(apps, std::nullopt), (QList<qint64>{1, 2, 3}));
    QCOMPARE(ScreenshotsTab::defaultChoice(apps.mid(0, 1), 1), QList<qint64>{1});
}

void TestScreenshotsTab::shortNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("colon") << u"Focus: Timer"_s << u"Focus"_s;
    QTest::newRow("hyphen") << u" Notely - Notes"_s << u"Notely"_s;
    QTest::newRow("en dash") << u"Pieces – Journal"_s << u"Pieces"_s;
    QTest::newRow("bar") << u"Calm\t| Sleep"_s << u"Calm"_s;
    QTest::newRow("plain") << u"  Budget  "_s << u"Budget"_s;
    QTest::newRow("leading separator") << u"- Odd"_s << QString();
}

void TestScreenshotsTab::shortNames()
{
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QCOMPARE(ScreenshotsTab::shortName(name), shortName);
}

void TestScreenshotsTab::stripsSelectedFirstAndTiles()
{
    const QString base = m_server->baseUrl();
    m_server->on(u"/shot.png"_s, 200, png(60, 130));
    m_server->on(u"/page.html"_s, 200, "<html>not an image</html>");
    m_server->onSequence(
        u"/lookup"_s,
        {{200, lookup(1, u"One"_s, {}), {}, 0, false},
         {200, "{\"resultCount\":0,\"results\":[]}", {}, 0, false},
         {200, lookup(3, u"Three"_s, {base + u"/shot.png"_s, base + u"/page.html"_s}), {}, 0, false}});
    AppData data;
    data.apps = {trackedApp(1, u"One"_s), trackedApp(2, u"Two"_s), trackedApp(3, u"Three: Pro"_s)};
    StoreFixture &fixture = *m_fixture;
    QVERIFY(fixture.start(data, 3));
    Test::RecordingOpener opener;
    ScreenshotsTab tab(fixture.store(), fixture.net(), opener);
    tab.show();
    QCOMPARE(tab.picked(), (QList<qint64>{1, 2, 3}));
    QTRY_VERIFY(!tab.isLoading());
    QCOMPARE(tab.apps().size(), 2);
    QCOMPARE(tab.apps()[0].trackId, 3);
    const QList<Card *> cards = tab.findChildren<Card *>(u"stripCard"_s);
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards[1]->subtitle(), u"Görsel: 0 · v1.2"_s);
    QStringList chips;
    for (AppChip *chip : tab.findChildren<AppChip *>())
        chips.append(chip->text());
    QCOMPARE(chips, (QStringList{u"One"_s, u"Two"_s, u"Three"_s}));

    const QList<ScreenshotTile *> tiles = tab.findChildren<ScreenshotTile *>();
    QCOMPARE(tiles.size(), 2);
    QTRY_VERIFY(tiles[0]->hasImage());
    QTRY_VERIFY(!tiles[1]->isLoading());
    QCOMPARE(m_server->requestsTo(u"/page.html"_s).size(), 1);
    QVERIFY(!tiles[1]->hasImage());

    QTest::mouseClick(tiles[0], Qt::LeftButton);
    QCOMPARE(opener.opened, QList<QUrl>{QUrl(base + u"/shot.png"_s)});

    // Unpicking every chip empties the strips.
    for (AppChip *chip : tab.findChildren<AppChip *>())
        if (chip->isChecked())
            chip->click();
    QTRY_VERIFY(!tab.isLoading());
    QVERIFY(tab.findChildren<Card *>(u"stripCard"_s).isEmpty());
}

void TestScreenshotsTab::lookupsOneAtATimeAndTheNewestChoiceShows()
{
    m_server->on(u"/lookup"_s, 200, lookup(1, u"One"_s, {}));
    m_server->setHolding(true);
    const auto asked = [this] {
        QStringList ids;
        for (const Test::ReceivedRequest &request : m_server->requestsTo(u"/lookup"_s))
            ids.append(request.query.queryItemValue(u"id"_s));
        return ids;
    };
    AppData data;
    data.apps = {trackedApp(1, u"One"_s), trackedApp(2, u"Two"_s)};
    StoreFixture &fixture = *m_fixture;
    QVERIFY(fixture.start(data, 1));
    Test::RecordingOpener opener;
    ScreenshotsTab tab(fixture.store(), fixture.net(), opener);
    tab.show();
    QVERIFY(tab.isLoading());
    // Each lookup waits for the one before: one request is out.
    QTRY_VERIFY(asked().contains(u"1"_s));
    Test::settle();
    const QList<QNetworkReply *> replies =
        fixture.services().client().manager()->findChildren<QNetworkReply *>();
    QCOMPARE(std::count_if(replies.cbegin(), replies.cend(),
                           [](QNetworkReply *reply) { return reply->isRunning(); }),
             1);
    QVERIFY(!asked().contains(u"2"_s));
    m_server->release();
    QTRY_VERIFY(asked().contains(u"2"_s));

    // Unpicking the second app starts afresh; the first load's answer is dropped.
    for (AppChip *chip : tab.findChildren<AppChip *>())
        if (chip->appId() == 2)
            chip->click();
    QCOMPARE(tab.picked(), QList<qint64>{1});
    m_server->setHolding(false);
    m_server->release();
    QTRY_VERIFY(!tab.isLoading());
    QCOMPARE(asked().last(), u"1"_s);
    QCOMPARE(tab.apps().size(), 1);
    QCOMPARE(tab.apps()[0].trackId, 1);
}

void TestScreenshotsTab::onlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("file") << u"file:///etc/passwd"_s;
    QTest::newRow("data") << u"data:image/png;base64,iVBORw0KGgo="_s;
    QTest::newRow("no address") << u"not a url at all"_s;
}

void TestScreenshotsTab::onlyWebAddresses()
{
    QFETCH(QString, address);
    Test::RecordingOpener opener;
    ScreenshotTile tile(m_fixture->services().client(), opener, address);
    tile.show();
    // Nothing is fetched.
    QVERIFY(!tile.isLoading());
    QTest::mouseClick(&tile, Qt::LeftButton);
    QVERIFY(!tile.hasImage());
    QVERIFY(opener.opened.isEmpty());
    QVERIFY(!Http::isWebAddress(QUrl(address)));
}

QTEST_MAIN(TestScreenshotsTab)
#include "tst_screenshots_tab.moc"
