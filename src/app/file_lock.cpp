#include "file_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace Zarvel {

FileLock::FileLock(QString path, Lock lock) : m_path(std::move(path)), m_lock(std::move(lock))
{
    if (!m_lock)
        m_lock = ::flock;
}

FileLock::~FileLock()
{
    unlock();
}

bool FileLock::tryLock()
{
    if (m_fd >= 0)
        return true;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray name = QFile::encodeName(m_path);
    // Not handed to programs this one starts: they must not keep it after it ends.
    m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A read-only folder still lets an existing lock file be locked.
    if (m_fd < 0)
        m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return true;
    if (m_lock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    // Only another holder refuses; a lock service that is down (ENOLCK on a network file system) or an
    // I/O error must not keep the user out of the program.
    const bool held = errno == EWOULDBLOCK;
    ::close(m_fd);
    m_fd = -1;
    return !held;
}

void FileLock::unlock()
{
    if (m_fd < 0)
        return;
    // Closing the only descriptor ends the lock.
    ::close(m_fd);
    m_fd = -1;
}

} // namespace Zarvel
