#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace Zarvel {

// Shows desktop notifications; the change report and the background notice go through one, and
// tests put a recording one in its place.
class Notifier
{
public:
    // A button of a notification: the key it answers with and the label it shows.
    struct Action
    {
        QString key;
        QString label;
    };

    // A notification with buttons that the desktop hides by itself after `expiry` (-1: when the
    // desktop sees fit).
    struct Notice
    {
        QString title;
        QString body;
        QList<Action> actions;
        std::chrono::milliseconds expiry{-1};
    };

    // Hears the key of the button the user pressed.
    using Chosen = std::function<void(const QString &key)>;

    virtual ~Notifier() = default;

    // Shows a new notification at once, beside any earlier ones. Where the desktop shows no
    // notifications nothing is shown and nothing fails.
    virtual void show(const QString &title, const QString &body) = 0;
    // The same with buttons; `chosen` hears at most one key, and nothing once the notification is
    // closed. The number returned closes it again.
    virtual quint64 show(const Notice &notice, Chosen chosen) = 0;
    // Takes a notification shown with buttons off the screen; one already gone is left alone.
    virtual void close(quint64 notice) = 0;
};

} // namespace Zarvel
