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
// one asks it to come forward and leaves. A program started with another runtime folder, or with none it
// can use, cannot reach it, but still finds the data locks taken and is refused. A killed process's locks
// and socket do not block the next start.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // What a start may do.
    struct Claim
    {
        enum class Outcome {
            // This process is the one instance: it holds the data locks, and listens when it has a
            // runtime folder.
            run,
            // Another one runs and was asked to come forward: this process ends.
            handedOver,
            // Another program writes the data in `folder` and cannot be asked to come forward: this
            // process ends and says why.
            refused,
        };
        Outcome outcome = Outcome::run;
        QString folder;
    };

    // `dataFolders` hold the data files this program may write; `runtimeFolder` holds the socket and its
    // lock; empty when there is none this user can use. Nothing is made before claim().
    explicit SingleInstance(const QStringList &dataFolders, const QString &runtimeFolder,
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // The folders whose data file a program of this user may write: the local one, and the one in iCloud
    // Drive while iCloud Drive is there.
    static QStringList dataFolders();
    // The user's runtime folder; empty when there is none this user can use (one made by another user).
    static QString runtimeFolder();

    Claim claim();
    // Stops listening and gives up the locks, so that a program started from now on becomes the one
    // instance. Nothing happens when this process never claimed it.
    void release();

Q_SIGNALS:
    // Another start asked the running program to come forward.
    void activationRequested();

private:
    // The folder of a data lock that another program holds; empty once all are held here.
    QString lockData();
    // Asks the running program to come forward; false when it does not answer.
    bool askToComeForward();
    void listen();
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
