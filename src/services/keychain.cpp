#include "keychain.h"

#include "secret_store.h"

#include <QStringDecoder>

namespace Zarvel {

namespace {
const QString service = QStringLiteral("Zarvel");
const QString legacyService = QStringLiteral("Lorvex");

// One lookup: nothing when the store could not tell; bytes that are not UTF-8 read as no secret.
QCoro::Task<std::optional<QString>> read(SecretStore &store, QString account, QString serviceName)
{
    const std::optional<QByteArray> bytes = co_await store.read(serviceName, account);
    if (!bytes)
        co_return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(*bytes);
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
    // A set() that begins while the store answers may be newer than what is read: then read again,
    // after it, as the store answers in order.
    const quint64 sets = m_sets.value(name);
    const std::optional<QString> value = co_await read(m_store, name, service);
    if (m_sets.value(name) != sets)
        co_return co_await get(name);
    // A store that could not answer says nothing about the key: the earlier item must not replace it,
    // and the next get() asks again.
    if (!value)
        co_return QString();
    if (!value->isEmpty()) {
        remember(name, *value);
        co_return *value;
    }
    const std::optional<QString> legacy = co_await read(m_store, name, legacyService);
    if (m_sets.value(name) != sets)
        co_return co_await get(name);
    if (!legacy)
        co_return QString();
    if (!legacy->isEmpty()) {
        // A failed copy still serves this run; the next run tries again.
        const bool copied = co_await set(*legacy, name);
        if (!copied)
            remember(name, *legacy);
        co_return *legacy;
    }
    remember(name, QString());
    co_return QString();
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
    ++m_sets[name];
    // One write replaces the item, so a refused one leaves the earlier secret in place; this run
    // knows only what the store kept.
    const bool stored = value.isEmpty() ? co_await m_store.remove(service, name)
                                        : co_await m_store.write(service, name, value);
    if (stored)
        remember(name, value);
    co_return stored;
}

QCoro::Task<QString> Keychain::lookUp(QString name)
{
    const std::optional<QString> value = co_await read(m_store, name, service);
    if (!value || !value->isEmpty())
        co_return value.value_or(QString());
    const std::optional<QString> legacy = co_await read(m_store, name, legacyService);
    co_return legacy.value_or(QString());
}

} // namespace Zarvel
