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

QUrl storePageUrl(qint64 id, const QString &country, bool mac)
{
    QString base = Http::baseUrl(Http::Service::Web);
    if (mac) {
        const qsizetype schemeEnd = base.indexOf(QStringLiteral("://"));
        base = QStringLiteral("macappstore://") + (schemeEnd < 0 ? base : base.mid(schemeEnd + 3));
    }
    const QUrl url(base + u'/' + country + QStringLiteral("/app/id") + QString::number(id), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void openInStore(UrlOpener &opener, qint64 id, const QString &country, bool mac)
{
    const QUrl url = storePageUrl(id, country, mac && hasMacStore);
    if (!url.isEmpty())
        opener.open(url);
}

} // namespace Zarvel
