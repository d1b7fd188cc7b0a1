#pragma once

#include <QLatin1String>
#include <QString>

#include <memory>

namespace Zarvel {

class SecretStore;

// The user's secrets in the desktop's secret store (service "Zarvel"), read at most once per name and
// run and then served from memory. Main thread only: the store is waited for in a local event loop.
namespace Keychain {

// The name under which the Claude API key is kept.
inline constexpr QLatin1String claudeKey("anthropic");

// The secret stored under `name`, or the empty text. On the first miss of a run, a secret the
// product kept under its earlier service name is copied forward (and left in place).
QString get(const QString &name);

// Stores `value` under `name`, replacing any earlier secret; the empty text deletes it. This run
// uses the new value from then on; false when the secret store did not keep it.
[[nodiscard]] bool set(const QString &value, const QString &name);

// The secret stored under `name` in `store`, or under the earlier service name there; read now,
// without the cache, and never copied.
QString lookUp(SecretStore &store, const QString &name);

// The secret store that get() and set() use.
SecretStore &store();

// Replaces the secret store and forgets every cached value. Without a call, the first use picks
// the Secret Service, or a store in memory when ZARVEL_KEYCHAIN is "memory".
void useStore(std::unique_ptr<SecretStore> store);

} // namespace Keychain

} // namespace Zarvel
