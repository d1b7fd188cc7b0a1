#pragma once

#include <QLatin1String>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace Zarvel {

class SecretStore;

// The user's secrets in the desktop's secret store (service "Zarvel"), read at most once per name and
// run and then served from memory. Main thread only; the store's answers come through the event loop.
namespace Keychain {

// The name under which the Claude API key is kept.
inline constexpr QLatin1String claudeKey("anthropic");

// The secret stored under `name`, or the empty text. On the first miss of a run, a secret the
// product kept under its earlier service name is copied forward (and left in place).
QCoro::Task<QString> get(QString name);

// What this run knows of `name` without asking the secret store: nothing until a get() of it has
// ended or a set() of it has begun.
std::optional<QString> known(const QString &name);

// Whether this run knows a secret under `name`. Views draw from this and have get() read the store
// once; they never hold the secret itself.
bool has(const QString &name);

// Stores `value` under `name`, replacing any earlier secret; the empty text deletes it. This run
// uses the new value from the call on; false when the secret store did not keep it.
[[nodiscard]] QCoro::Task<bool> set(QString value, QString name);

// The secret stored under `name` in `store`, or under the earlier service name there; read now,
// without the cache, and never copied. `store` must outlive the lookup.
QCoro::Task<QString> lookUp(SecretStore &store, QString name);

// The secret store that get() and set() use.
SecretStore &store();

// Replaces the secret store and forgets every cached value; no operation of the old store may still
// be running. Without a call, the first use picks the Secret Service, or a store in memory when
// ZARVEL_KEYCHAIN is "memory".
void useStore(std::unique_ptr<SecretStore> store);

} // namespace Keychain

} // namespace Zarvel
