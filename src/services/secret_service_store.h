#pragma once

#include "secret_store.h"

namespace Zarvel {

// The desktop's Secret Service through qt6keychain, never with its plain-text fallback. Jobs run one
// at a time in the order they were started; each answer comes through the event loop.
class SecretServiceStore : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override;
    QCoro::Task<bool> remove(QString service, QString account) override;
    QCoro::Task<bool> write(QString service, QString account, QString secret) override;
};

} // namespace Zarvel
