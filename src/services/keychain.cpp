#include "keychain.h"

#include "secret_store.h"

#include <QStringDecoder>

namespace Zarvel {

namespace {
const QString service = QStringLiteral("Zarvel");
const QString legacyService = QStringLiteral("Lorvex");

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

Keychain::Keychain(SecretStore &store, QObject *parent) : QObject(parent), m_store(store) {}

void Keychain::remember(const QString &name, const QString &value)
{
    const std::optional<QString> before = known(name);
    m_cache.insert(name, value);
    if (before != value)
        Q_EMIT changed(name);
}

QCoro::Task<QString> Keychain::get(QString name)
{
    if (const auto hit = known(name))
        co_return *hit;
    QString value = co_await read(m_store, name, service);
    // A set() that began while the store answered is newer than what was read.
    if (const auto hit = known(name))
        co_return *hit;
    if (value.isEmpty()) {
        value = co_await read(m_store, name, legacyService);
        if (const auto hit = known(name))
            co_return *hit;
        if (!value.isEmpty()) {
            // A failed copy still serves this run from the cache; the next run tries again.
            co_await set(value, name);
            co_return value;
        }
    }
    remember(name, value);
    co_return value;
}

std::optional<QString> Keychain::known(const QString &name) const
{
    const auto it = m_cache.constFind(name);
    if (it == m_cache.constEnd())
        return std::nullopt;
    return *it;
}

bool Keychain::has(const QString &name) const
{
    return !known(name).value_or(QString()).isEmpty();
}

QCoro::Task<bool> Keychain::set(QString value, QString name)
{
    // Before the first wait, so that views and lookups see the new value at once.
    remember(name, value);
    const bool removed = co_await m_store.remove(service, name);
    if (value.isEmpty())
        co_return removed;
    const bool written = co_await m_store.write(service, name, value);
    co_return written;
}

QCoro::Task<QString> Keychain::lookUp(QString name)
{
    const QString value = co_await read(m_store, name, service);
    if (!value.isEmpty())
        co_return value;
    const QString legacy = co_await read(m_store, name, legacyService);
    co_return legacy;
}

} // namespace Zarvel
