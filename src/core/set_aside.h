#pragma once

#include <QString>

namespace Zarvel {

// Where setAside() or keepAside() put a file, or why it could not.
struct SetAsideResult
{
    // The file's new path; empty when it stayed.
    QString path;
    // The system's reason when it stayed.
    QString error;
};

// Renames a file that must not be written over to "<name>.unreadable-<UTC time>" beside it, never over an
// earlier one.
SetAsideResult setAside(const QString &path);

// Gives the file that name as well, while it stays at its own path until something replaces it: a hard
// link, or a copy where the file system has none.
SetAsideResult keepAside(const QString &path);

} // namespace Zarvel
