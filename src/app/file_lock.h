#pragma once

#include <QString>

#include <functional>

namespace Zarvel {

// An exclusive lock on a file, held by the system for this process: it ends with the process however
// that ends, and a sync tool that carries the file to another machine carries no lock with it.
class FileLock
{
public:
    // The system's lock call, flock(2); tests put in one that fails.
    using Lock = std::function<int(int fd, int operation)>;

    explicit FileLock(QString path, Lock lock = {});
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False only while another process holds it. Makes the file and its folder. A lock that cannot be
    // made at all (a file that cannot be opened, a file system whose locks fail) keeps nobody out: then
    // this returns true without a lock.
    bool tryLock();
    void unlock();
    QString path() const { return m_path; }

private:
    QString m_path;
    Lock m_lock;
    int m_fd = -1;
};

} // namespace Zarvel
