#pragma once

#include "secret_store.h"

#include <QHash>
#include <QPair>

namespace Zarvel {

// Secrets held in this process only (ZARVEL_KEYCHAIN=memory, and tests); every answer is ready at once.
class MemorySecretStore : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override;
    QCoro::Task<bool> remove(QString service, QString account) override;
    QCoro::Task<bool> write(QString service, QString account, QString secret) override;

private:
    QHash<QPair<QString, QString>, QByteArray> m_items;
};

} // namespace Zarvel
