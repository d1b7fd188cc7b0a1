#include "dbus_notifier.h"

#include "core/app_info.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

#include <utility>

namespace Zarvel {

namespace {
constexpr auto service = "org.freedesktop.Notifications";
constexpr auto path = "/org/freedesktop/Notifications";
constexpr auto interfaceName = "org.freedesktop.Notifications";
// Asks the server to pick how long the notification stays.
constexpr int serverTimeout = -1;

QDBusMessage call(const char *method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                          QString::fromLatin1(interfaceName), QString::fromLatin1(method));
}

// Asks the server what it can do, then sends the notification; `sent`, when given, hears the
// server's number for it, or 0 when it was refused. The answers may come after the notifier is
// gone: the handlers hold nothing of it.
void notify(const QString &title, const QString &body, const QStringList &actions, int timeout,
            std::function<void(uint)> sent = {})
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // A server that reads markup in the body would render the names of apps and reviewers as
    // markup, so it gets the body escaped; with no server the question fails and nothing is shown.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call("GetCapabilities")));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [title, body, actions, timeout, sent](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         const QDBusPendingReply<QStringList> capabilities = *finished;
                         if (capabilities.isError()) {
                             if (sent)
                                 sent(0);
                             return;
                         }
                         const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));
                         QDBusMessage message = call("Notify");
                         // The installed entry gives the notification its name and icon.
                         const QVariantMap hints{{QStringLiteral("desktop-entry"), AppInfo::desktopId()}};
                         message << QStringLiteral("Zarvel") << uint(0) << AppInfo::desktopId() << title
                                 << (markup ? body.toHtmlEscaped() : body) << actions << hints << timeout;
                         if (!sent) {
                             QDBusConnection::sessionBus().send(message);
                             return;
                         }
                         auto *reply =
                             new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message));
                         QObject::connect(reply, &QDBusPendingCallWatcher::finished,
                                          [sent](QDBusPendingCallWatcher *done) {
                                              done->deleteLater();
                                              const QDBusPendingReply<uint> id = *done;
                                              sent(id.isError() ? 0 : id.value());
                                          });
                     });
}
} // namespace

DBusNotifier::DBusNotifier(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The server tells every client of every button pressed and every notification closed; the
    // numbers of our own notifications pick ours out.
    const QString name = QString::fromLatin1(service);
    const QString at = QString::fromLatin1(path);
    const QString interface = QString::fromLatin1(interfaceName);
    bus.connect(name, at, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(name, at, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
}

void DBusNotifier::show(const QString &title, const QString &body)
{
    notify(title, body, {}, serverTimeout);
}

quint64 DBusNotifier::show(const Notice &notice, Chosen chosen)
{
    const quint64 number = ++m_last;
    m_open[number] = Open{std::move(chosen)};
    // The list alternates each button's key and label.
    QStringList actions;
    for (const Action &action : notice.actions)
        actions << action.key << action.label;
    notify(notice.title, notice.body, actions, int(notice.expiry.count()),
           [self = QPointer<DBusNotifier>(this), number](uint serverId) {
               if (self)
                   self->shown(number, serverId);
           });
    return number;
}

void DBusNotifier::shown(quint64 notice, uint serverId)
{
    const auto found = m_open.find(notice);
    if (found == m_open.end())
        return;
    if (serverId == 0) {
        m_open.erase(found);
        return;
    }
    // Closed before the server had said its number: closed now.
    if (found->second.closing) {
        m_open.erase(found);
        QDBusMessage message = call("CloseNotification");
        message << serverId;
        QDBusConnection::sessionBus().send(message);
        return;
    }
    found->second.serverId = serverId;
}

void DBusNotifier::close(quint64 notice)
{
    const auto found = m_open.find(notice);
    if (found == m_open.end())
        return;
    if (found->second.serverId == 0) {
        found->second.closing = true;
        return;
    }
    QDBusMessage message = call("CloseNotification");
    message << found->second.serverId;
    m_open.erase(found);
    QDBusConnection::sessionBus().send(message);
}

void DBusNotifier::actionInvoked(uint id, const QString &key)
{
    for (auto &[number, open] : m_open) {
        if (open.serverId != id)
            continue;
        // Heard once. The handler may close the notification, which ends `open`.
        const Chosen chosen = std::exchange(open.chosen, Chosen());
        if (chosen)
            chosen(key);
        return;
    }
}

void DBusNotifier::notificationClosed(uint id, uint)
{
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (it->second.serverId == id) {
            m_open.erase(it);
            return;
        }
    }
}

} // namespace Zarvel
