#pragma once

#include <QDateTime>
#include <QString>

namespace Zarvel {

// A date in the default locale's own order for a set of fields, in the date's own time zone.
namespace DateFormat {

// Weekday and month in full, with the day of the month ("Monday, 3 June").
QString weekdayDayMonth(const QDateTime &date);
// The abbreviated date without the time of day ("3 Jun 2024").
QString abbreviated(const QDateTime &date);

} // namespace DateFormat

} // namespace Zarvel
