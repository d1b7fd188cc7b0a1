#include "store.h"

#include "l10n.h"
#include "preferences.h"
#include "webhook.h"

namespace Zarvel {

namespace {
constexpr int shownLines = 4;
} // namespace

void Store::notify(QStringList lines)
{
    // Lines past the fourth count in the title and reach the webhook only.
    m_notifier->show(fill(tx("Zarvel · değişiklik: %lld"), qint64(lines.size())),
                     lines.mid(0, shownLines).join(u'\n'));
    sendWebhook(lines);
}

void Store::sendWebhook(QStringList lines)
{
    // Not awaited: the refresh goes on while the message is under way.
    Webhook::post(Preferences::standard().stringValue(QStringLiteral("webhook")), std::move(lines));
}

} // namespace Zarvel
