#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace Zarvel {

// One running program per user. The first process holds a lock file and listens on a local socket in
// the user's runtime folder; a later one asks it to come forward and leaves. A killed process's lock
// and socket do not block the next start.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `folder` holds the lock and the socket; by default the user's runtime folder.
    explicit SingleInstance(const QString &folder = {}, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the one instance and listens; false when another one runs and was
    // asked to come forward (or could not be reached): this process must then end.
    bool claim();
    // Stops listening and gives up the lock, so that a program started from now on becomes the one
    // instance. Nothing happens when this process never claimed it.
    void release();

Q_SIGNALS:
    // Another start asked the running program to come forward.
    void activationRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket *socket);

    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace Zarvel
