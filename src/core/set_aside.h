#pragma once

#include <QString>

namespace Zarvel {

// Renames a file that failed to decode to "<name>.unreadable-<UTC time>" beside it, never over an
// earlier one; false when it could not be moved.
bool setAside(const QString &path);

} // namespace Zarvel
