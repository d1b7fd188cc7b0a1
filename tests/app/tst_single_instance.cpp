#include "app/single_instance.h"
#include "support/test_env.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laterClaimAsksTheFirstToComeForward();
    void releasedInstanceLetsTheNextOneRun();
    void oneProgramPerDataFolder_data();
    void oneProgramPerDataFolder();
    void secondProgramHandsOverAndExits();
};

void TestSingleInstance::laterClaimAsksTheFirstToComeForward()
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    SingleInstance first({data.path()}, runtime.path());
    QVERIFY(first.claim());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    SingleInstance second({data.path()}, runtime.path());
    QVERIFY(!second.claim());
    QVERIFY(activated.wait());
    QCOMPARE(activated.size(), 1);
}

// A program that relaunches gives up the lock and the socket before the new one starts, while it
// still ends its run: the new one becomes the running one instead of handing over to it.
void TestSingleInstance::releasedInstanceLetsTheNextOneRun()
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    const QString socket = runtime.filePath(QStringLiteral("zarvel-instance"));
    SingleInstance first({data.path()}, runtime.path());
    first.release();
    QVERIFY(first.claim());
    QSignalSpy firstAsked(&first, &SingleInstance::activationRequested);
    first.release();
    QVERIFY(!QFileInfo::exists(socket));

    SingleInstance next({data.path()}, runtime.path());
    QVERIFY(next.claim());
    QVERIFY(QFileInfo::exists(socket));
    QSignalSpy nextAsked(&next, &SingleInstance::activationRequested);
    SingleInstance later({data.path()}, runtime.path());
    QVERIFY(!later.claim());
    QVERIFY(nextAsked.wait());
    QCOMPARE(firstAsked.size(), 0);
    // The released one's end leaves the newer one's socket in place.
    first.release();
    QVERIFY(QFileInfo::exists(socket));
}

// Programs started without the same runtime folder (over ssh, from cron) cannot reach each other, but
// never share a data file: the lock beside it decides.
void TestSingleInstance::oneProgramPerDataFolder_data()
{
    QTest::addColumn<QStringList>("firstFolders");
    QTest::addColumn<QStringList>("secondFolders");
    QTest::addColumn<bool>("secondRuns");
    const QStringList local{QStringLiteral("local")};
    const QStringList both{QStringLiteral("local"), QStringLiteral("cloud")};
    QTest::newRow("one data folder") << local << local << false;
    QTest::newRow("one of two data folders") << QStringList{QStringLiteral("cloud")} << both << false;
    QTest::newRow("other data folders") << local << QStringList{QStringLiteral("other")} << true;
}

void TestSingleInstance::oneProgramPerDataFolder()
{
    QFETCH(QStringList, firstFolders);
    QFETCH(QStringList, secondFolders);
    QFETCH(bool, secondRuns);
    QTemporaryDir firstRuntime;
    QTemporaryDir secondRuntime;
    QTemporaryDir data;
    auto in = [&data](const QStringList &names) {
        QStringList folders;
        for (const QString &name : names)
            folders.append(data.filePath(name));
        return folders;
    };

    SingleInstance first(in(firstFolders), firstRuntime.path());
    QVERIFY(first.claim());
    SingleInstance second(in(secondFolders), secondRuntime.path());
    QCOMPARE(second.claim(), secondRuns);
    // A refused claim holds nothing, a granted one holds on: once the first has gone, the next start
    // runs only where the second was refused.
    first.release();
    SingleInstance third(in(secondFolders), secondRuntime.path());
    QCOMPARE(third.claim(), !secondRuns);
}

namespace {
QProcess *startProgram(const QString &runtime, QObject *parent)
{
    auto *process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral(ZARVEL_APP), {});
    return process;
}

bool holdsLock(const QString &path, qint64 pid)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid;
}

bool answers(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}
} // namespace

// Real programs of one user: a later one hands over at once, one with another runtime folder leaves
// without writing the same data, and a killed one's locks and socket do not stop the next start from
// becoming the running one.
void TestSingleInstance::secondProgramHandsOverAndExits()
{
    TempHome home;
    QTemporaryDir runtime;
    QTemporaryDir otherRuntime;
    QVERIFY(runtime.isValid() && otherRuntime.isValid());
    const QString socket = runtime.filePath(QStringLiteral("zarvel-instance"));

    QProcess *killed = startProgram(runtime.path(), this);
    QVERIFY(killed->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
    killed->kill();
    QVERIFY(killed->waitForFinished());
    QVERIFY(QFileInfo::exists(socket));

    QProcess *running = startProgram(runtime.path(), this);
    QVERIFY(running->waitForStarted());
    // It takes the stale lock and socket over: its own process id in the lock, a socket that answers.
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(socket + QStringLiteral(".lock"), running->processId()), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket), 20000);
    QCOMPARE(running->state(), QProcess::Running);

    QProcess *second = startProgram(runtime.path(), this);
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(running->state(), QProcess::Running);

    QProcess *elsewhere = startProgram(otherRuntime.path(), this);
    QVERIFY(elsewhere->waitForFinished(10000));
    QCOMPARE(elsewhere->exitStatus(), QProcess::NormalExit);
    QCOMPARE(elsewhere->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(otherRuntime.filePath(QStringLiteral("zarvel-instance"))));
    QCOMPARE(running->state(), QProcess::Running);

    running->terminate();
    if (!running->waitForFinished(10000))
        running->kill();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
