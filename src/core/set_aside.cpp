#include "set_aside.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Zarvel {

SetAsideResult setAside(const QString &path)
{
    QFile file(path);
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (file.rename(target))
            return {target, QString()};
        if (!QFileInfo::exists(target))
            return {QString(), file.errorString()};
    }
}

} // namespace Zarvel
