#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace Zarvel {

namespace {
constexpr auto socketName = "zarvel-instance";
constexpr QByteArrayView activateMessage = "activate\n";
constexpr int connectTimeoutMs = 1000;
// The running process may have taken the lock a moment before it listens.
constexpr int connectAttempts = 10;
constexpr int retryDelayMs = 200;

QString runtimeFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString socketIn(const QString &folder)
{
    return runtimeFolder(folder) + u'/' + QLatin1String(socketName);
}
} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_socketPath(socketIn(folder)), m_lock(m_socketPath + QStringLiteral(".lock"))
{
    QDir().mkpath(runtimeFolder(folder));
    // Held for the whole run: it never goes stale by age, only when its process is gone.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    // The lock decides; a lock whose process is gone counts as free.
    if (m_lock.tryLock(0)) {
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
