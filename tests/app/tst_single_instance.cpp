#include "app/file_lock.h"
#include "app/refused_start.h"
#include "app/single_instance.h"
#include "core/l10n.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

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
    void withoutARuntimeFolderTheDataLocksDecide_data();
    void withoutARuntimeFolderTheDataLocksDecide();
    void onlyAnotherHolderRefusesADataLock_data();
    void onlyAnotherHolderRefusesADataLock();
    void refusalNamesTheFolderInTheInterfaceLanguage();
    void secondProgramHandsOverAndExits();
    void programWithoutAUsableRuntimeFolderRuns();
};

namespace {
using Outcome = SingleInstance::Claim::Outcome;
}

void TestSingleInstance::laterClaimAsksTheFirstToComeForward()
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    SingleInstance first({data.path()}, runtime.path());
    QCOMPARE(first.claim().outcome, Outcome::run);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    SingleInstance second({data.path()}, runtime.path());
    QCOMPARE(second.claim().outcome, Outcome::handedOver);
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
    QCOMPARE(first.claim().outcome, Outcome::run);
    QSignalSpy firstAsked(&first, &SingleInstance::activationRequested);
    first.release();
    QVERIFY(!QFileInfo::exists(socket));

    SingleInstance next({data.path()}, runtime.path());
    QCOMPARE(next.claim().outcome, Outcome::run);
    QVERIFY(QFileInfo::exists(socket));
    QSignalSpy nextAsked(&next, &SingleInstance::activationRequested);
    SingleInstance later({data.path()}, runtime.path());
    QCOMPARE(later.claim().outcome, Outcome::handedOver);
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
    QCOMPARE(first.claim().outcome, Outcome::run);
    SingleInstance second(in(secondFolders), secondRuntime.path());
    const SingleInstance::Claim claim = second.claim();
    QCOMPARE(claim.outcome, secondRuns ? Outcome::run : Outcome::refused);
    QCOMPARE(claim.folder, secondRuns ? QString() : in(firstFolders).first());
    // A refused claim holds nothing, a granted one holds on: once the first has gone, the next start
    // runs only where the second was refused.
    first.release();
    SingleInstance third(in(secondFolders), secondRuntime.path());
    QCOMPARE(third.claim().outcome, secondRuns ? Outcome::handedOver : Outcome::run);
}

// No runtime folder this user can use (none at all, or a path that cannot be a folder): a start runs
// without the hand-over, and the data lock still keeps a second one from writing the same data.
void TestSingleInstance::withoutARuntimeFolderTheDataLocksDecide_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::newRow("none") << QString();
    QTest::newRow("a file in its place") << QStringLiteral("file");
}

void TestSingleInstance::withoutARuntimeFolderTheDataLocksDecide()
{
    QFETCH(QString, runtime);
    QTemporaryDir scratch;
    QTemporaryDir data;
    if (!runtime.isEmpty()) {
        runtime = scratch.filePath(runtime);
        QFile file(runtime);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SingleInstance first({data.path()}, runtime);
    QCOMPARE(first.claim().outcome, Outcome::run);
    SingleInstance second({data.path()}, runtime);
    const SingleInstance::Claim refused = second.claim();
    QCOMPARE(refused.outcome, Outcome::refused);
    QCOMPARE(refused.folder, data.path());
    first.release();
    SingleInstance third({data.path()}, runtime);
    QCOMPARE(third.claim().outcome, Outcome::run);
}

// A lock the system cannot make (a network file system whose lock service is down, an I/O error) keeps
// nobody out; only another holder does.
void TestSingleInstance::onlyAnotherHolderRefusesADataLock_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("runs");
    QTest::newRow("held by another") << EWOULDBLOCK << false;
    QTest::newRow("no lock service") << ENOLCK << true;
    QTest::newRow("input/output error") << EIO << true;
    QTest::newRow("not supported") << EOPNOTSUPP << true;
}

void TestSingleInstance::onlyAnotherHolderRefusesADataLock()
{
    QFETCH(int, error);
    QFETCH(bool, runs);
    QTemporaryDir data;
    FileLock lock(data.filePath(QStringLiteral("data.json.lock")), [error](int, int) {
        errno = error;
        return -1;
    });
    QCOMPARE(lock.tryLock(), runs);
}

void TestSingleInstance::refusalNamesTheFolderInTheInterfaceLanguage()
{
    const QString folder = QStringLiteral("/home/ada/.local/share/Zarvel");
    L10n::install(QStringLiteral("en"));
    const std::unique_ptr<QMessageBox> english = RefusedStart::message(folder);
    L10n::install(QStringLiteral("tr"));
    const std::unique_ptr<QMessageBox> turkish = RefusedStart::message(folder);
    QCOMPARE(english->text(), QStringLiteral("Zarvel is already running on this data folder"));
    QCOMPARE(turkish->text(), QStringLiteral("Zarvel bu veri klasöründe zaten çalışıyor"));
    for (const auto *box : {english.get(), turkish.get()}) {
        QVERIFY(box->informativeText().startsWith(folder + u'\n'));
        QCOMPARE(box->icon(), QMessageBox::Warning);
    }
}

namespace {
// Started with `runtime` as its runtime folder, or, when that is empty, without one, so that it falls back
// on a folder in `temp`.
QProcess *startProgram(const QString &runtime, QObject *parent, const QString &temp = {})
{
    auto *process = new QProcess(parent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (runtime.isEmpty()) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temp);
    } else {
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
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

// Another process holds the lock on the file.
bool lockedElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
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

    // Refused, and its exit status says it did not start.
    QProcess *elsewhere = startProgram(otherRuntime.path(), this);
    QVERIFY(elsewhere->waitForFinished(10000));
    QCOMPARE(elsewhere->exitStatus(), QProcess::NormalExit);
    QCOMPARE(elsewhere->exitCode(), EXIT_FAILURE);
    QVERIFY(!QFileInfo::exists(otherRuntime.filePath(QStringLiteral("zarvel-instance"))));
    QCOMPARE(running->state(), QProcess::Running);

    running->terminate();
    if (!running->waitForFinished(10000))
        running->kill();
}

// Without XDG_RUNTIME_DIR the fallback folder may be another user's (over ssh, from cron): the program
// still runs, on the data lock alone, and a second one is refused, not silently gone.
void TestSingleInstance::programWithoutAUsableRuntimeFolderRuns()
{
    TempHome home;
    QTemporaryDir temp;
    const QString fallback =
        temp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name));
    QVERIFY(QDir().mkpath(fallback));
    // Only root can give a folder to another user.
    if (::chown(QFile::encodeName(fallback).constData(), 65534, 65534) != 0)
        QSKIP("the fallback runtime folder cannot be given to another user here");
    const QString dataLock = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/Zarvel/data.json.lock");

    QProcess *running = startProgram(QString(), this, temp.path());
    QVERIFY(running->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(dataLock), 20000);
    QCOMPARE(running->state(), QProcess::Running);

    QProcess *second = startProgram(QString(), this, temp.path());
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), EXIT_FAILURE);
    QCOMPARE(running->state(), QProcess::Running);

    running->terminate();
    if (!running->waitForFinished(10000))
        running->kill();
}

QTEST_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
