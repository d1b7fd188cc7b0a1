/*
 * Keeps each secret as UTF-8 bytes in a hash keyed by the service and account pair, so writing the
 * same pair again replaces the earlier secret.
 */
#include "memory_secret_store.h"

namespace Zarvel {

QCoro::Task<std::optional<QByteArray>> MemorySecretStore::read(QString service, QString account)
{
    co_return m_items.value({service, account});
}

QCoro::Task<bool> MemorySecretStore::remove(QString service, QString account)
{
    m_items.remove({service, account});
    co_return true;
}

QCoro::Task<bool> MemorySecretStore::write(QString service, QString account, QString secret)
{
    m_items.insert({service, account}, secret.toUtf8());
    co_return true;
}

} // namespace Zarvel
