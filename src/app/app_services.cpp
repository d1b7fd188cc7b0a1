/*
 * Passes the store's two outside requests straight on, the key lookup to the keychain and the
 * question to the Claude client, keeping no state.
 */
#include "app_services.h"

#include "services/claude.h"
#include "services/keychain.h"

namespace Zarvel {

QString AppServices::apiKey()
{
    return Keychain::get(Keychain::claudeKey);
}

QCoro::Task<QString> AppServices::ask(QString system, QString prompt, QString effort)
{
    return Claude::ask(std::move(system), std::move(prompt), std::move(effort));
}

} // namespace Zarvel
