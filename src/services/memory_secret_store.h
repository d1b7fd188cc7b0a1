#pragma once

#include "secret_store.h"

#include <QHash>
#include <QPair>

namespace Zarvel {

// Secrets held in this process only (ZARVEL_KEYCHAIN=memory, and tests).
class MemorySecretStore : public SecretStore
{
public:
    QByteArray read(const QString &service, const QString &account) override;
    bool remove(const QString &service, const QString &account) override;
    bool write(const QString &service, const QString &account, const QString &secret) override;

private:
    QHash<QPair<QString, QString>, QByteArray> m_items;
};

} // namespace Zarvel
