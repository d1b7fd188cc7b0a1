#pragma once

#include <QString>
#include <QUrl>

namespace Zarvel {

class UrlOpener;
namespace Http {
class Client;
}

// An app's public store page in a storefront: host/<country>/app/id<id> on the store's web host,
// with the "macappstore" scheme for a Mac app (the Mac store's own address) and the configured web
// scheme otherwise. An empty address when the text does not parse.
QUrl storePageUrl(const Http::Client &http, qint64 id, const QString &country, bool mac);

// Opens an app's store page through the URL opener. Without a Mac store application (Linux) a Mac
// app's page opens in the browser like any other.
void openInStore(UrlOpener &opener, const Http::Client &http, qint64 id, const QString &country, bool mac);

} // namespace Zarvel
