#include "app/snapshot_run.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "support/data_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

Q_DECLARE_METATYPE(std::optional<QByteArray>)

// Runs the built program in the screenshot mode, as a person would, headless.
class TestSnapshotRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void request_data();
    void request();
    void capturesEverySection_data();
    void capturesEverySection();
};

void TestSnapshotRun::cleanup()
{
    qunsetenv("ZARVEL_SNAPSHOT");
}

void TestSnapshotRun::request_data()
{
    QTest::addColumn<std::optional<QByteArray>>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("absent") << std::optional<QByteArray>() << false;
    QTest::newRow("empty") << std::optional<QByteArray>("") << true;
    QTest::newRow("folder") << std::optional<QByteArray>("/tmp/shots") << true;
}

void TestSnapshotRun::request()
{
    QFETCH(std::optional<QByteArray>, value);
    QFETCH(bool, expected);
    if (value)
        qputenv("ZARVEL_SNAPSHOT", *value);
    QCOMPARE(SnapshotRequest::fromEnvironment().has_value(), expected);
}

void TestSnapshotRun::capturesEverySection_data()
{
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QByteArray>("width");
    QTest::addColumn<int>("pixelWidth");
    QTest::addColumn<bool>("userData");
    QTest::newRow("named folder, default width") << false << QByteArray() << 2600 << false;
    QTest::newRow("current folder, 1440 wide, with user data") << true << QByteArray("1440") << 2880 << true;
    QTest::newRow("width not a number") << false << QByteArray("wide") << 2600 << false;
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
    const QString folder = emptyFolder ? work.path() : work.filePath(QStringLiteral("shots/new"));
    home.preferences().setValue(QStringLiteral("section"), QStringLiteral("rivals"));
    const QString dataFile = Paths::localDataDir() + QStringLiteral("/data.json");
    QByteArray userBytes;
    if (userData) {
        AppData data;
        data.apps.append(trackedApp(7, QStringLiteral("Mine")));
        writeDataFile(data);
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        userBytes = file.readAll();
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZARVEL_SNAPSHOT"), emptyFolder ? QString() : folder);
    environment.insert(QStringLiteral("ZARVEL_SNAPSHOT_PAUSE_MS"), QStringLiteral("10"));
    if (width.isNull())
        environment.remove(QStringLiteral("ZARVEL_SNAPSHOT_WIDTH"));
    else
        environment.insert(QStringLiteral("ZARVEL_SNAPSHOT_WIDTH"), QString::fromLatin1(width));
    QProcess zarvel;
    zarvel.setProcessEnvironment(environment);
    zarvel.setWorkingDirectory(work.path());
    zarvel.start(QStringLiteral(ZARVEL_APP), {});
    QVERIFY(zarvel.waitForFinished(60000));
    QCOMPARE(zarvel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(zarvel.exitCode(), 0);

    for (const char *section : {"today", "aso", "keywords", "rivals", "listing", "reviews", "ai"}) {
        QImageReader picture(folder + u'/' + QString::fromLatin1(section) + QStringLiteral(".png"));
        QVERIFY2(picture.canRead(), section);
        QCOMPARE(picture.format(), QByteArray("png"));
        QCOMPARE(picture.size(), QSize(pixelWidth, 2 * 780));
    }
    // The user's data file is neither made nor touched, and the section comes back.
    if (userData) {
        QFile file(dataFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), userBytes);
    } else {
        QVERIFY(!QFile::exists(dataFile));
    }
    home.preferences().sync();
    QCOMPARE(home.preferences().stringValue(QStringLiteral("section")), QStringLiteral("rivals"));
    // The demo icon lies in the program's own cache folder.
    QCOMPARE(QImageReader(home.path() + QStringLiteral("/.cache/Zarvel/zarvel-demo-icon.png")).size(),
             QSize(256, 256));
}

QTEST_GUILESS_MAIN(TestSnapshotRun)
#include "tst_snapshot_run.moc"
