/*
 * Stands in with no AI service: the key is empty and asking fails.
 */
#include "store_services.h"

#include "error.h"
#include "l10n.h"
#include "store.h"

namespace Zarvel {

namespace {
Error noKey()
{
    return Error(tx("Claude API anahtarı yok. Ayarlar'dan (⌘,) ekle."));
}
} // namespace

StoreServices::~StoreServices() = default;

QString StoreServices::apiKey()
{
    return {};
}

QCoro::Task<QString> StoreServices::ask(QString, QString, QString)
{
    throw noKey();
    // Never reached, but it makes this a coroutine: the error surfaces on co_await.
    co_return {};
}

void StoreServices::notify(Store *store, QStringList lines)
{
    store->notify(std::move(lines));
}

} // namespace Zarvel
