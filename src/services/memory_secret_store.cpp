#include "memory_secret_store.h"

namespace Zarvel {

QByteArray MemorySecretStore::read(const QString &service, const QString &account)
{
    return m_items.value({service, account});
}

bool MemorySecretStore::remove(const QString &service, const QString &account)
{
    m_items.remove({service, account});
    return true;
}

bool MemorySecretStore::write(const QString &service, const QString &account, const QString &secret)
{
    m_items.insert({service, account}, secret.toUtf8());
    return true;
}

} // namespace Zarvel
