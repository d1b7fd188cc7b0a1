/*
 * Puts together paths from Qt's standard locations and the home folder as plain text; nothing here
 * creates a folder or checks that one exists, which is why Preferences::write makes its own.
 */
#include "paths.h"

#include <QDir>
#include <QStandardPaths>

namespace Zarvel::Paths {

QString localDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zarvel");
}

QString iCloudRoot()
{
    return QDir::homePath() + QStringLiteral("/Library/Mobile Documents/com~apple~CloudDocs");
}

QString iCloudDataDir()
{
    return iCloudRoot() + QStringLiteral("/Zarvel");
}

QString configDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferencesFile(const QString &domain)
{
    return configDir() + u'/' + domain + QStringLiteral(".json");
}

} // namespace Zarvel::Paths
