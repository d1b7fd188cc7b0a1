#pragma once

#include <QDateTime>

namespace Zarvel {

// An instant, kept as seconds since 2001-01-01T00:00:00Z so that stored fractions survive a round trip.
struct Date
{
    double seconds = 0;

    auto operator<=>(const Date &) const = default;

    QDateTime toDateTime() const;
    static Date fromDateTime(const QDateTime &dateTime);
    static Date now();
    // Midnight of the local calendar day that holds this instant.
    Date startOfDay() const;
    bool isSameDay(Date other) const;
};

} // namespace Zarvel
