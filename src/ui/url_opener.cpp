#include "url_opener.h"

#include <QDesktopServices>

namespace Zarvel {

namespace {
std::unique_ptr<UrlOpener> &slot()
{
    static std::unique_ptr<UrlOpener> opener = std::make_unique<UrlOpener>();
    return opener;
}
} // namespace

UrlOpener::~UrlOpener() = default;

bool UrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

UrlOpener &UrlOpener::current()
{
    return *slot();
}

void UrlOpener::setCurrent(std::unique_ptr<UrlOpener> opener)
{
    slot() = opener ? std::move(opener) : std::make_unique<UrlOpener>();
}

} // namespace Zarvel
