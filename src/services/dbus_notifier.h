#pragma once

#include "notifier.h"

namespace Zarvel {

// Freedesktop notifications over the session bus. The desktop has no permission to ask for: a
// notification server shows what it is sent, and without one nothing is shown.
class DBusNotifier final : public Notifier
{
public:
    void show(const QString &title, const QString &body) override;
};

} // namespace Zarvel
