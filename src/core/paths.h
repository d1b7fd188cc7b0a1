#pragma once

#include <QString>

namespace Zarvel::Paths {

// "Application Support": $XDG_DATA_HOME/Zarvel.
QString localDataDir();
// The iCloud Drive root; on Linux it exists only where a sync tool provides it.
QString iCloudRoot();
QString iCloudDataDir();
inline constexpr auto dataFileName = "data.json";

QString configDir();
QString preferencesFile(const QString &domain);
inline constexpr auto preferencesDomain = "com.tarnwick.zarvel";

} // namespace Zarvel::Paths
