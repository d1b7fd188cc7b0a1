#include "set_aside.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace Zarvel {

bool setAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (int n = 1;; ++n) {
        const QString target = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (QFile::rename(path, target))
            return true;
        if (!QFileInfo::exists(target))
            return false;
    }
}

} // namespace Zarvel
