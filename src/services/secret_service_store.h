#pragma once

#include "secret_store.h"

namespace Zarvel {

// The desktop's Secret Service through qt6keychain, never with its plain-text fallback.
// Each operation waits for its job in a local event loop, so call it on the main thread.
class SecretServiceStore : public SecretStore
{
public:
    QByteArray read(const QString &service, const QString &account) override;
    bool remove(const QString &service, const QString &account) override;
    bool write(const QString &service, const QString &account, const QString &secret) override;
};

} // namespace Zarvel
