#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

// The three operations key storage needs of a secret store, on items keyed by service and account.
// Each answers when the store has; the caller's event loop runs meanwhile. Operations end in the
// order they were started, so the last of two writes wins.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The item's bytes, empty when there is no item; nothing when the store could not tell (locked,
    // access refused, no answer in time).
    virtual QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) = 0;
    // True when no item is left afterwards, also when there was none.
    virtual QCoro::Task<bool> remove(QString service, QString account) = 0;
    // True when the item now holds the secret (as UTF-8).
    virtual QCoro::Task<bool> write(QString service, QString account, QString secret) = 0;
};

} // namespace Zarvel
