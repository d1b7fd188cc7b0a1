#pragma once

#include "file_lock.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace Zarvel {

// One running program per user and per data file. The first process holds a lock file and listens on a
// local socket in the user's runtime folder, and holds a lock beside each data file it may write; a later
// one asks it to come forward and leaves. A program started with another runtime folder cannot reach it,
// but still finds the data locks taken and leaves. A killed process's locks and socket do not block the
// next start.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `dataFolders` hold the data files this program may write; `runtimeFolder` holds the socket and its
    // lock, by default the user's runtime folder. Nothing is made before claim().
    explicit SingleInstance(const QStringList &dataFolders, const QString &runtimeFolder = {},
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // The folders whose data file a program of this user may write: the local one, and the one in iCloud
    // Drive while iCloud Drive is there.
    static QStringList dataFolders();

    // True when this process is the one instance and listens; false when another one runs and was
    // asked to come forward (or could not be reached): this process must then end.
    bool claim();
    // Stops listening and gives up the locks, so that a program started from now on becomes the one
    // instance. Nothing happens when this process never claimed it.
    void release();

Q_SIGNALS:
    // Another start asked the running program to come forward.
    void activationRequested();

private:
    bool lockData();
    void unlockData();
    void acceptConnections();
    void readRequest(QLocalSocket *socket);

    QString m_runtimeFolder;
    QString m_socketPath;
    QLockFile m_lock;
    std::vector<std::unique_ptr<FileLock>> m_dataLocks;
    QLocalServer *m_server = nullptr;
};

} // namespace Zarvel
