#include "dbus_notifier.h"

#include "core/app_info.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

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
} // namespace

void DBusNotifier::show(const QString &title, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // A server that reads markup in the body would render the names of apps and reviewers as
    // markup, so it gets the body escaped; with no server the question fails and nothing is shown.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call("GetCapabilities")));
    // The answer may come after the notifier is gone: the handler holds nothing of it.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, [title, body](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *finished;
            if (capabilities.isError())
                return;
            const bool markup = capabilities.value().contains(QStringLiteral("body-markup"));
            QDBusMessage notify = call("Notify");
            // The installed entry gives the notification its name and icon.
            const QVariantMap hints{{QStringLiteral("desktop-entry"), AppInfo::desktopId()}};
            notify << QStringLiteral("Zarvel") << uint(0) << AppInfo::desktopId() << title
                   << (markup ? body.toHtmlEscaped() : body) << QStringList() << hints << serverTimeout;
            QDBusConnection::sessionBus().send(notify);
        });
}

} // namespace Zarvel
