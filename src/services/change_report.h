#pragma once

#include <QStringList>

namespace Zarvel {

class Notifier;
class Preferences;
namespace Http {
class Client;
}

// Tells the user what a refresh changed: a desktop notification and the team chat's webhook.
class ChangeReport
{
public:
    ChangeReport(Notifier &notifier, const Preferences &preferences, Http::Client &http);

    // One notification, then the webhook message.
    void notify(QStringList lines);
    // Posts the lines to the address of the "webhook" preference, in the background.
    void sendWebhook(QStringList lines);

private:
    Notifier &m_notifier;
    const Preferences &m_preferences;
    Http::Client &m_http;
};

} // namespace Zarvel
