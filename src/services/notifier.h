#pragma once

#include <QString>

namespace Zarvel {

// Shows desktop notifications; the change report goes through one, and tests put a
// recording one in its place.
class Notifier
{
public:
    virtual ~Notifier() = default;

    // Shows a new notification at once, beside any earlier ones. Where the desktop shows no
    // notifications nothing is shown and nothing fails.
    virtual void show(const QString &title, const QString &body) = 0;
};

} // namespace Zarvel
