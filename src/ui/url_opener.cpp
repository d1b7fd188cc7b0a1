/*
 * Passes an address to Qt's desktop services and returns their verdict.
 */
#include "url_opener.h"

#include <QDesktopServices>

namespace Zarvel {

UrlOpener::~UrlOpener() = default;

bool UrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace Zarvel
