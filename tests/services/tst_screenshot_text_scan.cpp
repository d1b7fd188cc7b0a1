/*
 * Starts a screenshot scan twice against a local fake server and checks that the second run
 * replaces the first. The text reader passed to the scan is a coroutine that waits until the test
 * releases it, which keeps the first reading unfinished while the second run begins. The test then
 * releases both and expects one result and one finish.
 */
#include "core/http.h"
#include "services/screenshot_text_scan.h"
#include "support/fake_http_server.h"
#include "support/store_fixture.h"

#include <QTest>

#include <qcoro/qcorosignal.h>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {

// The readings asked for, each held until the test opens it.
class Readings : public QObject
{
    Q_OBJECT

public:
    // In the order asked for. A `QPointer` turns null once its object is destroyed, so holding one
    // here keeps no context alive.
    QList<QPointer<QObject>> contexts;
    qsizetype open = 0;

    void openAll()
    {
        // Set before the signal, because a woken reader checks this count again and would go back
        // to waiting on the old value.
        open = contexts.size();
        Q_EMIT opened();
    }

Q_SIGNALS:
    void opened();
};

// The readings of the test under way.
Readings *held = nullptr;

// Gives "reading N" for the Nth reading asked for, once it is opened.
QCoro::Task<QStringList> heldReader(QByteArray, QPointer<QObject> context)
{
    held->contexts.append(context);
    // Taken before the first wait, so readings asked for later do not change this one's number.
    const qsizetype number = held->contexts.size();
    while (held->open < number)
        co_await qCoro(held, &Readings::opened);
    co_return QStringList{u"reading "_s + QString::number(number)};
}

} // namespace

class TestScreenshotTextScan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewerRunEndsTheReadingInHand();
};

// The reading of an ended run is told to stop, and its lines reach nobody.
void TestScreenshotTextScan::aNewerRunEndsTheReadingInHand()
{
    StoreFixture fixture;
    FakeHttpServer &server = fixture.server();
    server.on(u"/shot.png"_s, 200, "image");
    // The screenshot address points back at the fake server, so the image is fetched from there as
    // well.
    server.on(u"/lookup"_s, 200,
              (uR"({"resultCount":1,"results":[{"trackId":1,"trackName":"Focus","screenshotUrls":[")"_s +
               server.baseUrl() + u"/shot.png\"]}]}"_s)
                  .toUtf8());
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    QVERIFY(fixture.start(data, 1));
    Readings readings;
    held = &readings;
    ScreenshotTextScan scan(fixture.store(), fixture.net(), heldReader);
    QList<ScreenshotTextScan::AppText> read;
    int finished = 0;
    connect(&scan, &ScreenshotTextScan::read, this,
            [&read](const ScreenshotTextScan::AppText &text) { read.append(text); });
    connect(&scan, &ScreenshotTextScan::finished, this, [&finished] { ++finished; });

    scan.start();
    // Without this wait the second start could come before a reading exists, and there would be
    // nothing to end.
    QTRY_COMPARE(readings.contexts.size(), 1);
    QVERIFY(readings.contexts[0]);
    scan.start();
    // Checked with no event loop in between: the context must have ended by the time `start()`
    // returns.
    QVERIFY(Http::hasEnded(readings.contexts[0]));
    QTRY_COMPARE(readings.contexts.size(), 2);
    readings.openAll();
    QTRY_COMPARE(finished, 1);
    QCOMPARE(read.size(), 1);
    // Being the second reading's line, it shows the result belongs to the newer run. The word set
    // leaves out the number.
    QCOMPARE(read[0].lines, QStringList{u"reading 2"_s});
    QCOMPARE(read[0].words, QSet<QString>{u"reading"_s});
}

QTEST_GUILESS_MAIN(TestScreenshotTextScan)
#include "tst_screenshot_text_scan.moc"
