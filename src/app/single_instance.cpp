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

QString orRuntimeFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

SingleInstance::SingleInstance(const QStringList &dataFolders, const QString &runtimeFolder, QObject *parent)
    : QObject(parent), m_runtimeFolder(orRuntimeFolder(runtimeFolder)),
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

bool SingleInstance::claim()
{
    QDir().mkpath(m_runtimeFolder);
    // The lock decides; a lock whose process is gone counts as free.
    if (m_lock.tryLock(0)) {
        if (!lockData()) {
            m_lock.unlock();
            return false;
        }
        // A socket file left by a killed process would make listening fail.
        QLocalServer::removeServer(m_socketPath);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
        m_server->listen(m_socketPath);
        return true;
    }
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(connectTimeoutMs)) {
            socket.write(activateMessage.data(), activateMessage.size());
            socket.waitForBytesWritten(connectTimeoutMs);
            socket.disconnectFromServer();
            return false;
        }
        QThread::msleep(retryDelayMs);
    }
    // The running one holds the lock but does not answer: still never a second writer.
    return false;
}

void SingleInstance::release()
{
    if (!m_server)
        return;
    // The socket goes first: closing it removes its file, which must never be a newer program's.
    delete m_server;
    m_server = nullptr;
    m_lock.unlock();
    unlockData();
}

bool SingleInstance::lockData()
{
    for (const std::unique_ptr<FileLock> &lock : m_dataLocks) {
        if (!lock->tryLock()) {
            // Its runtime folder is not ours, or it would have answered on our socket: it cannot be asked
            // to come forward.
            qWarning("Zarvel already runs on the data in %s",
                     qPrintable(QFileInfo(lock->path()).absolutePath()));
            unlockData();
            return false;
        }
    }
    return true;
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
