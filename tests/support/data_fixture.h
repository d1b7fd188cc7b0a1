#pragma once

#include "core/data_file.h"
#include "core/model.h"
#include "core/paths.h"

#include <QDir>
#include <QSaveFile>
#include <QUuid>

#include <optional>

namespace Zarvel::Test {

inline TrackedApp trackedApp(qint64 id, const QString &name, Platform platform = Platform::iphone)
{
    return TrackedApp{id, name, std::nullopt, platform, std::nullopt};
}

inline TrackedKeyword trackedKeyword(qint64 appId, const QString &term,
                                     const QString &country = QStringLiteral("us"),
                                     std::optional<QStringList> tags = std::nullopt)
{
    TrackedKeyword keyword;
    keyword.id = QUuid::createUuid();
    keyword.appId = appId;
    keyword.term = term;
    keyword.country = country;
    keyword.tags = std::move(tags);
    return keyword;
}

// Puts the data file where a new store reads it. Refreshed today, so the store's launch refresh
// leaves it alone.
inline void writeDataFile(AppData data)
{
    data.lastRefresh = Date::now();
    const QString folder = Paths::localDataDir();
    QDir().mkpath(folder);
    QSaveFile file(folder + u'/' + QString::fromLatin1(Paths::dataFileName));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the data file");
    file.write(DataFile::encode(data));
    file.commit();
}

} // namespace Zarvel::Test
