/*
 * Reads the system's current local date and time on each call.
 */
#include "clock.h"

namespace Zarvel {

Clock::~Clock() = default;

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace Zarvel
