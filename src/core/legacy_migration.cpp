/*
 * Brings settings and data folders from earlier identities into the current ones. Preferences come
 * first, because the imported `useICloud` setting decides whether the iCloud root is handled as
 * well as the local folder. Both steps can be repeated: a finished import is flagged in the
 * preferences, and a folder is renamed only while the new name is free.
 */
#include "legacy_migration.h"

#include "paths.h"
#include "preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <mutex>
#include <optional>

namespace Zarvel::LegacyMigration {

namespace {

struct Import
{
    const char *doneFlag;
    const char *domain;
};

// Order matters: a key present in both domains keeps the value from the earlier entry, since the
// later one finds it already set.
constexpr Import imports[] = {
    {"migratedFromLorvex", "app.lorvex.mac"},
    {"migratedFromAppZarvelMac", "app.zarvel.mac"},
};

// An earlier domain, or nothing when its file is missing or holds no object: the import is then
// tried again at the next start.
std::optional<QJsonObject> readDomain(const QString &domain)
{
    QFile file(Paths::preferencesFile(domain));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

void importDomains(Preferences &preferences)
{
    preferences.sync();
    for (const Import &import : imports) {
        const QString flag = QString::fromLatin1(import.doneFlag);
        if (preferences.boolValue(flag))
            continue;
        const std::optional<QJsonObject> legacy = readDomain(QString::fromLatin1(import.domain));
        if (!legacy)
            continue;
        for (auto it = legacy->begin(); it != legacy->end(); ++it) {
            // A value already in the current preferences wins over the legacy one.
            if (!preferences.contains(it.key()))
                preferences.setValue(it.key(), it.value());
        }
        // Set only after the copying, so a pass that stops midway is repeated; the keys it did
        // copy are then skipped.
        preferences.setValue(flag, true);
    }
}

void renameDataFolder(const QString &base)
{
    QDir dir(base);
    // An existing `Zarvel` entry blocks the rename, so the two folders are never merged.
    if (QFileInfo(dir.filePath(QStringLiteral("Lorvex"))).isDir() && !dir.exists(QStringLiteral("Zarvel")))
        dir.rename(QStringLiteral("Lorvex"), QStringLiteral("Zarvel"));
}

} // namespace

void migrate(Preferences &preferences)
{
    importDomains(preferences);
    // Read after the imports, so that a setting just taken over counts.
    const bool useICloud = preferences.boolValue(QStringLiteral("useICloud"));
    renameDataFolder(QFileInfo(Paths::localDataDir()).absolutePath());
    if (useICloud)
        renameDataFolder(Paths::iCloudRoot());
}

void run(Preferences &preferences)
{
    static std::once_flag once;
    // Concurrent callers wait here until the first call's migration is done.
    std::call_once(once, migrate, std::ref(preferences));
}

} // namespace Zarvel::LegacyMigration
