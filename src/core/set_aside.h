#pragma once

#include <QString>

namespace Zarvel {

// Renames a file that failed to decode to "<name>.unreadable-<UTC time>" beside it, never over an
// earlier one. Empty once moved, otherwise the system's reason.
QString setAside(const QString &path);

} // namespace Zarvel
