#pragma once

#include <QString>

namespace Zarvel {

// An exclusive lock on a file, held by the system for this process: it ends with the process however
// that ends, and a sync tool that carries the file to another machine carries no lock with it.
class FileLock
{
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // False while another process holds it. Makes the file and its folder. A file that cannot be made
    // or opened at all can be held by nobody: then this returns true without a lock.
    bool tryLock();
    void unlock();
    QString path() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace Zarvel
