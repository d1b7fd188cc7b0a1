/*
 * Builds the address of an app's store page and passes it to the opener, using the Mac App Store's
 * scheme when that is asked for on macOS.
 */
#include "open_in_store.h"

#include "ui/url_opener.h"

#include "core/http.h"

namespace Zarvel {

namespace {
#ifdef Q_OS_MACOS
constexpr bool hasMacStore = true;
#else
constexpr bool hasMacStore = false;
#endif
} // namespace

QUrl storePageUrl(const Http::Client &http, qint64 id, const QString &country, bool mac)
{
    QString base = http.baseUrl(Http::Service::Web);
    if (mac) {
        const qsizetype schemeEnd = base.indexOf(QStringLiteral("://"));
        base = QStringLiteral("macappstore://") + (schemeEnd < 0 ? base : base.mid(schemeEnd + 3));
    }
    const QUrl url(base + u'/' + country + QStringLiteral("/app/id") + QString::number(id), QUrl::StrictMode);
    // An invalid address comes back empty, which openInStore takes as nothing to open.
    return url.isValid() ? url : QUrl();
}

void openInStore(UrlOpener &opener, const Http::Client &http, qint64 id, const QString &country, bool mac)
{
    const QUrl url = storePageUrl(http, id, country, mac && hasMacStore);
    if (!url.isEmpty())
        opener.open(url);
}

} // namespace Zarvel
