#pragma once

#include <QDateTime>

namespace Zarvel {

// The store's source of "now"; tests put it before and after midnight or on another weekday.
class Clock
{
public:
    virtual ~Clock();
    // The current moment in the user's time zone.
    virtual QDateTime now() const;
};

} // namespace Zarvel
