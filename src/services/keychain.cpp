#include "keychain.h"

#include "memory_secret_store.h"
#include "secret_service_store.h"

#include <QHash>
#include <QStringDecoder>

#include <optional>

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

std::optional<QString> cached(const QString &name)
{
    const auto &cache = state().cache;
    const auto it = cache.constFind(name);
    if (it == cache.constEnd())
        return std::nullopt;
    return *it;
}

// One lookup; bytes that are not UTF-8 read as nothing.
QString read(SecretStore &store, const QString &account, const QString &serviceName)
{
    const QByteArray bytes = store.read(serviceName, account);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}
} // namespace

QString get(const QString &name)
{
    if (const auto hit = cached(name))
        return *hit;
    QString value = read(*state().store, name, service);
    // Each read waits in an event loop; a set() that ran meanwhile is newer than what was read.
    if (const auto hit = cached(name))
        return *hit;
    if (value.isEmpty()) {
        value = read(*state().store, name, legacyService);
        if (const auto hit = cached(name))
            return *hit;
        if (!value.isEmpty()) {
            // A failed copy still serves this run from the cache; the next run tries again.
            (void)set(value, name);
            return value;
        }
    }
    state().cache.insert(name, value);
    return value;
}

bool set(const QString &value, const QString &name)
{
    state().cache.insert(name, value);
    SecretStore &store = *state().store;
    const bool removed = store.remove(service, name);
    if (value.isEmpty())
        return removed;
    return store.write(service, name, value);
}

QString lookUp(SecretStore &store, const QString &name)
{
    const QString value = read(store, name, service);
    return value.isEmpty() ? read(store, name, legacyService) : value;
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
