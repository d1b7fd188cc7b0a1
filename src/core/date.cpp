/*
 * Converts between stored seconds since 2001 and QDateTime by way of whole milliseconds, and works
 * out calendar days in local time.
 */
#include "date.h"

#include <cmath>

namespace Zarvel {

namespace {
// 2001-01-01T00:00:00Z in milliseconds since 1970.
constexpr qint64 referenceEpochMs = 978307200000;
} // namespace

QDateTime Date::toDateTime() const
{
    // Rounds to the nearest millisecond instead of truncating: 0.0006 seconds gives 1 ms, not 0.
    return QDateTime::fromMSecsSinceEpoch(referenceEpochMs + qint64(std::llround(seconds * 1000)));
}

Date Date::fromDateTime(const QDateTime &dateTime)
{
    return Date{double(dateTime.toMSecsSinceEpoch() - referenceEpochMs) / 1000.0};
}

Date Date::now()
{
    return fromDateTime(QDateTime::currentDateTimeUtc());
}

Date Date::startOfDay() const
{
    return fromDateTime(toDateTime().date().startOfDay());
}

bool Date::isSameDay(Date other) const
{
    return toDateTime().date() == other.toDateTime().date();
}

} // namespace Zarvel
