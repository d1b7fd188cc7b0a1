#include "single_instance.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace Zarvel {

namespace {
constexpr auto socketName = "zarvel-instance";
// Beside data.json, named after it.
constexpr auto dataLockName = "data.json.lock";
constexpr QByteArrayView activateMessage = "activate\n";
constexpr int connectTimeoutMs = 1000;
// The running process may have taken the lock a moment before it listens.
constexpr int connectAttempts = 10;
constexpr int retryDelayMs = 200;

} // namespace

SingleInstance::SingleInstance(const QStringList &dataFolders, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_runtimeFolder(runtimeFolder),
      m_socketPath(m_runtimeFolder + u'/' + QLatin1String(socketName)),
      m_lock(m_socketPath + QStringLiteral(".lock"))
{
    // Held for the whole run: it never goes stale by age, only when its process is gone.
    m_lock.setStaleLockTime(0);
    for (const QString &folder : dataFolders)
        m_dataLocks.push_back(std::make_unique<FileLock>(folder + u'/' + QLatin1String(dataLockName)));
}

SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::dataFolders()
{
    QStringList folders{Paths::localDataDir()};
    // Without iCloud Drive nothing writes there, and no folder is made in its place.
    if (QFileInfo(Paths::iCloudRoot()).isDir())
        folders.append(Paths::iCloudDataDir());
    return folders;
}

QString SingleInstance::runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

SingleInstance::Claim SingleInstance::claim()
{
    // Without a runtime folder of its own the program cannot be reached, nor reach another: it runs
    // without the hand-over, and the data locks still keep one writer per data file. The same when the
    // folder's lock cannot be made for any reason but another holder.
    bool reachable = !m_runtimeFolder.isEmpty() && QDir().mkpath(m_runtimeFolder);
    // The lock decides; a lock whose process is gone counts as free.
    if (reachable && !m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError && askToComeForward())
            return {Claim::Outcome::handedOver, QString()};
        // The running one holds the lock but does not answer: the data locks decide.
        reachable = false;
    }
    const QString held = lockData();
    if (!held.isEmpty()) {
        if (reachable)
            m_lock.unlock();
        return {Claim::Outcome::refused, held};
    }
    if (reachable)
        listen();
    return {Claim::Outcome::run, QString()};
}

bool SingleInstance::askToComeForward()
{
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(connectTimeoutMs)) {
            socket.write(activateMessage.data(), activateMessage.size());
            socket.waitForBytesWritten(connectTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(retryDelayMs);
    }
    return false;
}

void SingleInstance::listen()
{
    // A socket file left by a killed process would make listening fail.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    m_server->listen(m_socketPath);
}

void SingleInstance::release()
{
    // The socket goes first: closing it removes its file, which must never be a newer program's.
    delete m_server;
    m_server = nullptr;
    m_lock.unlock();
    unlockData();
}

QString SingleInstance::lockData()
{
    for (const std::unique_ptr<FileLock> &lock : m_dataLocks) {
        if (!lock->tryLock()) {
            unlockData();
            return QFileInfo(lock->path()).absolutePath();
        }
    }
    return QString();
}

void SingleInstance::unlockData()
{
    for (const std::unique_ptr<FileLock> &lock : m_dataLocks)
        lock->unlock();
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine())
        return;
    if (socket->readLine() == activateMessage.toByteArray())
        Q_EMIT activationRequested();
    socket->disconnectFromServer();
}

} // namespace Zarvel
