#pragma once

#include "model.h"

#include <QString>
#include <QStringList>

#include <functional>

// The lines a refresh reports about one keyword's check.
namespace Zarvel::ChangeLines {

// Rivals that were behind the app at the previous check and are ahead of it now (an unranked app
// counts as 999), then the app's own move when it is large or inside the top ten. `before` and
// `after` are the keyword around the check; `nameOf` names a rival's app id.
QStringList forKeyword(const TrackedKeyword &before, const TrackedKeyword &after, const QString &appName,
                       const std::function<QString(qint64)> &nameOf);

} // namespace Zarvel::ChangeLines
