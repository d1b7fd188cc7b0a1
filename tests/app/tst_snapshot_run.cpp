/*
 * Checks how the screenshot request is read from its two environment variables, then plays a whole
 * screenshot run through ZarvelApp. The request is bound into a startup step, which starts the run
 * on the application's navigation, and the event loop turns until the run itself ends it. The
 * rests and the sections shown are recorded on the way, and the pictures and the user's files are
 * examined once the application is gone. The variables and the current folder belong to the whole
 * process, so they are put back after use.
 */
#include "app/navigation.h"
#include "app/snapshot_run.h"
#include "app/zarvel_app.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "core/store_api.h"
#include "services/asc_probe.h"
#include "services/memory_secret_store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/recording_relauncher.h"
#include "support/test_env.h"
#include "ui/file_panels.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace std::chrono_literals;

// The optional keeps an unset variable apart from one set to an empty text: the first asks for no
// run, the second for the current folder.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

// Runs the application in the screenshot mode, as its entry does, headless. The run's rests end at
// once, and a plain window stands in for the main window, whose pages other tests draw.
class TestSnapshotRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void request_data();
    void request();
    void capturesEverySection_data();
    void capturesEverySection();
};

void TestSnapshotRun::initTestCase()
{
    // As the program's entry names it: its cache folder holds the demo icon.
    QCoreApplication::setApplicationName(QStringLiteral("Zarvel"));
}

void TestSnapshotRun::cleanup()
{
    // Runs after each data row, failed ones too. Without it the width 1440 of one row would still
    // be set for a later row that expects the default.
    qunsetenv("ZARVEL_SNAPSHOT");
    qunsetenv("ZARVEL_SNAPSHOT_WIDTH");
}

void TestSnapshotRun::request_data()
{
    QTest::addColumn<std::optional<QByteArray>>("value");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<bool>("expected");
    // Empty for the current folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("expectedWidth");
    // A null width means that the variable stays unset, so this row leaves both variables absent.
    QTest::newRow("absent") << std::optional<QByteArray>() << QByteArray() << false << QString() << 0;
    QTest::newRow("empty: the current folder")
        << std::optional<QByteArray>("") << QByteArray() << true << QString() << 1300;
    QTest::newRow("folder, default width") << std::optional<QByteArray>("/tmp/shots") << QByteArray() << true
                                           << QStringLiteral("/tmp/shots") << 1300;
    QTest::newRow("1440 wide") << std::optional<QByteArray>("/tmp/shots") << QByteArray("1440") << true
                               << QStringLiteral("/tmp/shots") << 1440;
    // A width that cannot be read does not refuse the request: "wide" falls back to 1300.
    QTest::newRow("width not a number") << std::optional<QByteArray>("/tmp/shots") << QByteArray("wide")
                                        << true << QStringLiteral("/tmp/shots") << 1300;
}

void TestSnapshotRun::request()
{
    QFETCH(std::optional<QByteArray>, value);
    QFETCH(QByteArray, width);
    QFETCH(bool, expected);
    QFETCH(QString, folder);
    QFETCH(int, expectedWidth);
    if (value)
        qputenv("ZARVEL_SNAPSHOT", *value);
    if (!width.isNull())
        qputenv("ZARVEL_SNAPSHOT_WIDTH", width);
    const std::optional<SnapshotRequest> request = SnapshotRequest::fromEnvironment();
    QCOMPARE(request.has_value(), expected);
    // The absent row ends here, as there is no request to look into.
    if (!request)
        return;
    // An empty folder in the row stands for whatever the current folder is when the test runs,
    // which the table cannot know.
    QCOMPARE(request->folder, folder.isEmpty() ? QDir::currentPath() : folder);
    QCOMPARE(request->width, expectedWidth);
}

void TestSnapshotRun::capturesEverySection_data()
{
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QByteArray>("width");
    // The picture has twice the pixels of the window's width: 120 gives 240 and 150 gives 300.
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<bool>("userData");
    // Narrow windows: encoding a capture of full width costs more than the rest of the run.
    QTest::newRow("named folder") << false << QByteArray("120") << 240 << false;
    QTest::newRow("current folder, with user data") << true << QByteArray("150") << 300 << true;
}

void TestSnapshotRun::capturesEverySection()
{
    QFETCH(bool, emptyFolder);
    QFETCH(QByteArray, width);
    QFETCH(int, pixelWidth);
    QFETCH(bool, userData);

    TempHome home;
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // Neither "shots" nor "new" exists in the fresh folder, and nothing here makes them, so the
    // pictures can be found only if the run creates the whole path.
    const QString folder = emptyFolder ? work.path() : work.filePath(QStringLiteral("shots/new"));
    // The run walks through the sections, so a section saved beforehand shows at the end whether
    // the user's own choice survived it.
    home.preferences().setValue(QStringLiteral("section"), QStringLiteral("rivals"));
    const QString dataFile = Paths::localDataDir() + QStringLiteral("/data.json");
    QByteArray userBytes;
    if (userData) {
        AppData data;
        data.apps.append(trackedApp(7, QStringLiteral("Mine")));
        writeDataFile(data);
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept as raw bytes, so that even a rewrite of the same data in another layout would be
        // noticed.
        userBytes = file.readAll();
    }

    qputenv("ZARVEL_SNAPSHOT", emptyFolder ? QByteArray() : folder.toUtf8());
    qputenv("ZARVEL_SNAPSHOT_WIDTH", width);
    const QString started = QDir::currentPath();
    // The current folder matters only while the request is read. It is put back at once, so that
    // the process does not stay in a folder that is deleted with this test.
    QDir::setCurrent(work.path());
    const std::optional<SnapshotRequest> request = SnapshotRequest::fromEnvironment();
    QDir::setCurrent(started);
    QVERIFY(request);
    ManualPace pace(true);
    StartupSteps steps = StartupSteps::standard(request);
    // Takes the place of the standard step only to hand the run the recording pace. The request
    // and the pace are captured by reference and are declared outside the block below, so they
    // outlive the application.
    steps.runSnapshotIfRequested = [&request, &pace](Navigation &navigation) {
        SnapshotRun::start(*request, navigation, &pace);
    };
    QList<AppSection> shown;
    {
        MemorySecretStore secrets;
        Test::FakeServices services;
        services.client().setDemo(true);
        FilePanels panels;
        AscProbe probe;
        RecordingRelauncher relauncher;
        ZarvelApp zarvel(home.preferences(), secrets, Net{services.client()}, panels, probe, relauncher,
                         steps);
        // Connected once the application is built, so a section shown during construction would be
        // missing from the list and fail the comparison below.
        connect(&zarvel.navigation(), &Navigation::sectionChanged, this,
                [&shown](AppSection section) { shown.append(section); });
        QWidget window;
        window.show();
        // A run that never ends is stopped here with another code.
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        stuck.start(60s);
        // Nothing here closes the loop in the good case: the run has to end it with code 0.
        QCOMPARE(QApplication::exec(), 0);
    }
    // Four seconds before the first section, three before each capture.
    QCOMPARE(pace.rests(), (QList<std::chrono::milliseconds>{4s, 3s, 3s, 3s, 3s, 3s, 3s, 3s}));
    // The match is exact and in order, so a section shown twice, or a signal for the return to the
    // saved one, would fail here.
    QCOMPARE(shown, AppSections::all());

    for (const char *section : {"today", "aso", "keywords", "rivals", "listing", "reviews", "ai"}) {
        QImageReader picture(folder + u'/' + QString::fromLatin1(section) + QStringLiteral(".png"));
        QVERIFY2(picture.canRead(), section);
        QCOMPARE(picture.format(), QByteArray("png"));
        // The height is doubled like the width: a window 120 wide gives a picture of 240 by 1560.
        QCOMPARE(picture.size(), QSize(pixelWidth, 2 * 780));
    }
    // The user's data file is neither made nor touched, and the section comes back.
    if (userData) {
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), userBytes);
    } else {
        // With no data file at the start, one found here could only have been written during the
        // run.
        QVERIFY(!QFile::exists(dataFile));
    }
    home.preferences().sync();
    QCOMPARE(home.preferences().stringValue(QStringLiteral("section")), QStringLiteral("rivals"));
    // The demo icon lies in the program's own cache folder.
    QCOMPARE(QImageReader(home.path() + QStringLiteral("/.cache/Zarvel/zarvel-demo-icon.png")).size(),
             QSize(256, 256));
}

QTEST_MAIN(TestSnapshotRun)
#include "tst_snapshot_run.moc"
