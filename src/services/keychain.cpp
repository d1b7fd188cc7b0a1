#include "keychain.h"

#include "memory_secret_store.h"
#include "secret_service_store.h"

#include <QHash>
#include <QStringDecoder>

namespace Zarvel::Keychain {

namespace {
const QString service = QStringLiteral("Zarvel");
const QString legacyService = QStringLiteral("Lorvex");

std::unique_ptr<SecretStore> defaultStore()
{
    if (qEnvironmentVariable("ZARVEL_KEYCHAIN") == u"memory")
        return std::make_unique<MemorySecretStore>();
    return std::make_unique<SecretServiceStore>();
}

struct State
{
    std::unique_ptr<SecretStore> store = defaultStore();
    // An empty entry means the name was looked up and nothing is stored.
    QHash<QString, QString> cache;
};

State &state()
{
    static State instance;
    return instance;
}

// One lookup; bytes that are not UTF-8 read as nothing.
QCoro::Task<QString> read(SecretStore &store, QString account, QString serviceName)
{
    const QByteArray bytes = co_await store.read(serviceName, account);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    co_return decoder.hasError() ? QString() : text;
}
} // namespace

QCoro::Task<QString> get(QString name)
{
    if (const auto hit = known(name))
        co_return *hit;
    QString value = co_await read(*state().store, name, service);
    // A set() that began while the store answered is newer than what was read.
    if (const auto hit = known(name))
        co_return *hit;
    if (value.isEmpty()) {
        value = co_await read(*state().store, name, legacyService);
        if (const auto hit = known(name))
            co_return *hit;
        if (!value.isEmpty()) {
            // A failed copy still serves this run from the cache; the next run tries again.
            co_await set(value, name);
            co_return value;
        }
    }
    state().cache.insert(name, value);
    co_return value;
}

std::optional<QString> known(const QString &name)
{
    const auto &cache = state().cache;
    const auto it = cache.constFind(name);
    if (it == cache.constEnd())
        return std::nullopt;
    return *it;
}

bool has(const QString &name)
{
    return !known(name).value_or(QString()).isEmpty();
}

QCoro::Task<bool> set(QString value, QString name)
{
    // Before the first wait, so that views and lookups see the new value at once.
    state().cache.insert(name, value);
    SecretStore &store = *state().store;
    const bool removed = co_await store.remove(service, name);
    if (value.isEmpty())
        co_return removed;
    const bool written = co_await store.write(service, name, value);
    co_return written;
}

QCoro::Task<QString> lookUp(SecretStore &store, QString name)
{
    const QString value = co_await read(store, name, service);
    if (!value.isEmpty())
        co_return value;
    const QString legacy = co_await read(store, name, legacyService);
    co_return legacy;
}

SecretStore &store()
{
    return *state().store;
}

void useStore(std::unique_ptr<SecretStore> store)
{
    state().store = std::move(store);
    state().cache.clear();
}

} // namespace Zarvel::Keychain
