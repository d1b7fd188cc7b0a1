/*
 * Loads icons from a fake HTTP server and checks the state and pixels of AppIcon after success,
 * failure, a change of address and destruction. init() builds new services for each test and
 * registers two single-colour images. Further paths must be registered before the icon is created,
 * because the constructor already starts the load. Where timing matters, the server holds an
 * answer, the test acts on the icon, and release() then lets the late answer through.
 */
#include "core/snapshot.h"
#include "support/all_answered.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "widgets/app_icon.h"

#include <QBuffer>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestAppIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loadsAndRoundsTheImage();
    void placeholderWithoutWebAddress_data();
    void placeholderWithoutWebAddress();
    void failedLoadKeepsPlaceholder_data();
    void failedLoadKeepsPlaceholder();
    void newAddressDropsTheOldLoad();
    void showsTheDemoIcon();
    void destroyedWhileLoading();

private:
    std::unique_ptr<FakeServices> m_services;
    // Borrowed from m_services and set again in init() together with it; it must not be used after
    // those services are gone.
    FakeHttpServer *m_server = nullptr;
};

namespace {
const QColor red(220, 40, 40);
const QColor blue(40, 80, 220);

// PNG is lossless, so the tests can compare pixels with the exact colour.
QByteArray png(const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage shown(AppIcon &icon)
{
    icon.show();
    return icon.grab().toImage();
}
} // namespace

void TestAppIcon::init()
{
    // A new server has no recorded requests, which the tests that expect none at all rely on.
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
    m_server->on(QStringLiteral("/red.png"), 200, png(red));
    m_server->on(QStringLiteral("/blue.png"), 200, png(blue));
}

void TestAppIcon::loadsAndRoundsTheImage()
{
    AppIcon icon(m_services->client(), m_server->baseUrl() + QStringLiteral("/red.png"), 64);
    QCOMPARE(icon.sizeHint(), QSize(64, 64));
    QTRY_VERIFY(icon.hasImage());
    QVERIFY(!icon.isLoading());
    const QImage picture = shown(icon);
    // The 16-pixel image stretched over the square; the corners clipped away.
    QCOMPARE(picture.pixelColor(32, 32), red);
    // Unscaled and centred, the image would cover only pixels 24 to 39, so red one pixel from the
    // edge shows the stretching.
    QCOMPARE(picture.pixelColor(32, 1), red);
    QCOMPARE(picture.pixelColor(1, 32), red);
    QVERIFY(picture.pixelColor(0, 0) != red);
    QVERIFY(picture.pixelColor(63, 63) != red);
}

void TestAppIcon::placeholderWithoutWebAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("absent") << QString();
    QTest::newRow("not an address") << QStringLiteral("not a url at all");
    QTest::newRow("a file") << QStringLiteral("file:///etc/passwd");
    // A local file is refused even in the folder that belongs to the demo icon; being next to it
    // grants nothing.
    QTest::newRow("another file beside the demo icon")
        << QUrl::fromLocalFile(Snapshot::iconFolder() + QStringLiteral("/other.png")).toString();
    QTest::newRow("another scheme") << QStringLiteral("ftp://127.0.0.1/red.png");
}

void TestAppIcon::placeholderWithoutWebAddress()
{
    QFETCH(QString, url);
    AppIcon icon(m_services->client(), url, 40);
    // Checked without waiting: the address is turned down in the constructor, before any load
    // begins.
    QVERIFY(!icon.isLoading());
    QVERIFY(!icon.hasImage());
    // A light grey fill at once.
    const QColor fill = shown(icon).pixelColor(20, 20);
    QCOMPARE(fill.red(), fill.green());
    // Red and green are equal and blue may differ by up to 2, which allows a slightly tinted grey.
    QVERIFY(qAbs(fill.red() - fill.blue()) <= 2);
    QVERIFY(m_server->requests().isEmpty());
}

void TestAppIcon::failedLoadKeepsPlaceholder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Test::FakeResponse>("response");
    QTest::newRow("not found") << QStringLiteral("/missing.png")
                               << Test::FakeResponse{404, "no", {}, 0, false};
    // The request itself succeeds with status 200; the load fails because the body cannot be
    // decoded as an image.
    QTest::newRow("not an image") << QStringLiteral("/text.png")
                                  << Test::FakeResponse{200, "<html></html>", {}, 0, false};
    QTest::newRow("connection dropped")
        << QStringLiteral("/drop.png") << Test::FakeResponse{200, {}, {}, 0, true};
}

void TestAppIcon::failedLoadKeepsPlaceholder()
{
    QFETCH(QString, path);
    QFETCH(Test::FakeResponse, response);
    m_server->on(path, response);
    AppIcon icon(m_services->client(), m_server->baseUrl() + path, 40);
    // Has to be read before the event loop runs again, as the answer could end the load.
    QVERIFY(icon.isLoading());
    QTRY_VERIFY(!icon.isLoading());
    QVERIFY(!icon.hasImage());
    // Shows that the request was really sent, so the placeholder stays because of the answer and
    // not because the address was refused.
    QVERIFY(!m_server->requestsTo(path).isEmpty());
}

void TestAppIcon::newAddressDropsTheOldLoad()
{
    // The last value makes the server hold this answer until release() is called.
    m_server->on(QStringLiteral("/slow.png"), Test::FakeResponse{200, png(red), {}, 0, false, true});
    AppIcon icon(m_services->client(), m_server->baseUrl() + QStringLiteral("/slow.png"), 40);
    // Waits until the request has reached the server, so that the address changes while the first
    // load is under way.
    QTRY_COMPARE(m_server->heldCount(), 1);
    icon.setUrl(m_server->baseUrl() + QStringLiteral("/blue.png"));
    QTRY_VERIFY(icon.hasImage());
    QCOMPARE(shown(icon).pixelColor(20, 20), blue);
    // The old answer comes too late to count.
    m_server->release();
    QTRY_VERIFY(allAnswered(m_services->client()));
    // Gives work still queued after the last answer a chance to run; a late red image would show
    // up in the next comparison.
    settle();
    QCOMPARE(shown(icon).pixelColor(20, 20), blue);
    // The same address again neither reloads nor drops the image.
    icon.setUrl(icon.url());
    QVERIFY(icon.hasImage() && !icon.isLoading());
    icon.setUrl({});
    QVERIFY(!icon.hasImage());
}

void TestAppIcon::showsTheDemoIcon()
{
    AppIcon icon(m_services->client(), Snapshot::demoIconURL(), 64);
    // No waiting here: the demo icon has to be present as soon as the constructor returns.
    QVERIFY(icon.hasImage());
    QVERIFY(!icon.isLoading());
    // The warm gradient, drawn in the process: nothing is fetched or read.
    const QColor top = shown(icon).pixelColor(32, 4);
    // Bounds instead of an exact colour, since the point lies within a gradient.
    QVERIFY(top.red() > 200 && top.green() < 140);
    QVERIFY(m_server->requests().isEmpty());
}

void TestAppIcon::destroyedWhileLoading()
{
    m_server->on(QStringLiteral("/slow.png"), Test::FakeResponse{200, png(red), {}, 0, false, true});
    auto *icon = new AppIcon(m_services->client(), m_server->baseUrl() + QStringLiteral("/slow.png"), 40);
    QTRY_COMPARE(m_server->heldCount(), 1);
    // The request is still held at this moment, so the widget disappears before its answer
    // arrives.
    delete icon;
    m_server->release();
    // The aborted load ends without touching the deleted widget (the sanitizer build checks).
    QTRY_VERIFY(allAnswered(m_services->client()));
    settle();
}

QTEST_MAIN(TestAppIcon)
#include "tst_app_icon.moc"
