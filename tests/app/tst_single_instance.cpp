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
    void secondProgramHandsOverAndExits();
};

void TestSingleInstance::laterClaimAsksTheFirstToComeForward()
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    QVERIFY(first.claim());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    SingleInstance second(runtime.path());
    QVERIFY(!second.claim());
    QVERIFY(activated.wait());
    QCOMPARE(activated.size(), 1);
}

// A program that relaunches gives up the lock and the socket before the new one starts, while it
// still ends its run: the new one becomes the running one instead of handing over to it.
void TestSingleInstance::releasedInstanceLetsTheNextOneRun()
{
    QTemporaryDir runtime;
    const QString socket = runtime.filePath(QStringLiteral("zarvel-instance"));
    SingleInstance first(runtime.path());
    first.release();
    QVERIFY(first.claim());
    QSignalSpy firstAsked(&first, &SingleInstance::activationRequested);
    first.release();
    QVERIFY(!QFileInfo::exists(socket));

    SingleInstance next(runtime.path());
    QVERIFY(next.claim());
    QVERIFY(QFileInfo::exists(socket));
    QSignalSpy nextAsked(&next, &SingleInstance::activationRequested);
    SingleInstance later(runtime.path());
    QVERIFY(!later.claim());
    QVERIFY(nextAsked.wait());
    QCOMPARE(firstAsked.size(), 0);
    // The released one's end leaves the newer one's socket in place.
    first.release();
    QVERIFY(QFileInfo::exists(socket));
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

// Two real programs of one user: the later one hands over at once, and a killed one's lock and
// socket do not stop the next start from becoming the running one.
void TestSingleInstance::secondProgramHandsOverAndExits()
{
    TempHome home;
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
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

    running->terminate();
    if (!running->waitForFinished(10000))
        running->kill();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
