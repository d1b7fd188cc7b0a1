#pragma once

#include "notifier.h"

#include <QObject>

#include <map>

namespace Zarvel {

// Freedesktop notifications over the session bus. The desktop has no permission to ask for: a
// notification server shows what it is sent, and without one nothing is shown.
class DBusNotifier final : public QObject, public Notifier
{
    Q_OBJECT

public:
    explicit DBusNotifier(QObject *parent = nullptr);

    void show(const QString &title, const QString &body) override;
    quint64 show(const Notice &notice, Chosen chosen) override;
    void close(quint64 notice) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString &key);
    void notificationClosed(uint id, uint reason);

private:
    // A notification with buttons: the server's number once it has answered.
    struct Open
    {
        Chosen chosen;
        uint serverId = 0;
        bool closing = false;
    };

    void shown(quint64 notice, uint serverId);

    std::map<quint64, Open> m_open;
    quint64 m_last = 0;
};

} // namespace Zarvel
