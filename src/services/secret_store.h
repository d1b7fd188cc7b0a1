#pragma once

#include <QByteArray>
#include <QString>

namespace Zarvel {

// The three operations key storage needs of a secret store, on items keyed by service and account.
// Synchronous: an implementation over an asynchronous service waits for it.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The item's bytes; empty when there is no item or it cannot be read.
    virtual QByteArray read(const QString &service, const QString &account) = 0;
    // True when no item is left afterwards, also when there was none.
    virtual bool remove(const QString &service, const QString &account) = 0;
    // True when the item now holds the secret (as UTF-8).
    virtual bool write(const QString &service, const QString &account, const QString &secret) = 0;
};

} // namespace Zarvel
