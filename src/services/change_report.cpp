#include "change_report.h"

#include "core/l10n.h"
#include "core/preferences.h"
#include "notifier.h"
#include "webhook.h"

namespace Zarvel {

namespace {
constexpr int shownLines = 4;
} // namespace

ChangeReport::ChangeReport(Notifier &notifier, const Preferences &preferences, Http::Client &http)
    : m_notifier(notifier), m_preferences(preferences), m_http(http)
{
}

void ChangeReport::notify(QStringList lines)
{
    // Lines past the fourth count in the title and reach the webhook only.
    m_notifier.show(fill(tx("Zarvel · değişiklik: %lld"), qint64(lines.size())),
                    lines.mid(0, shownLines).join(u'\n'));
    sendWebhook(lines);
}

void ChangeReport::sendWebhook(QStringList lines)
{
    // Not awaited: the refresh goes on while the message is under way.
    Webhook::post(m_http, m_preferences.stringValue(QStringLiteral("webhook")), std::move(lines));
}

} // namespace Zarvel
