/*
 * Gives a file a dated name beside its old one, by renaming it or by a second link or copy. Both
 * entry points pass their file operation to toFreeName(), which picks the name and fills either
 * the path or the error.
 */
#include "set_aside.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace Zarvel {

namespace {

// Puts the file at the first free name of "<name>.unreadable-<UTC time>", "…-2", "…-3" … with `place`,
// which returns the system's reason, empty once it succeeded.
template <typename Place> SetAsideResult toFreeName(const QString &path, Place place)
{
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (QFileInfo::exists(target))
            continue;
        // A name taken since the check above ends in an error, not another round: the rename, link
        // and copy refuse an existing target.
        const QString error = place(target);
        return error.isEmpty() ? SetAsideResult{target, QString()} : SetAsideResult{QString(), error};
    }
}

} // namespace

SetAsideResult setAside(const QString &path)
{
    QFile file(path);
    return toFreeName(
        path, [&](const QString &target) { return file.rename(target) ? QString() : file.errorString(); });
}

SetAsideResult keepAside(const QString &path)
{
    return toFreeName(path, [&](const QString &target) {
        // Whatever makes link() fail leads to the copy, whose own error is then the one reported.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0)
            return QString();
        QFile file(path);
        return file.copy(target) ? QString() : file.errorString();
    });
}

} // namespace Zarvel
