/*
 * Parses strict internet date-times and counts the days since one, with unreadable text giving an
 * empty optional in both.
 */
#include "internet_date.h"

#include <QRegularExpression>

#include <cmath>

namespace Zarvel {

std::optional<Date> internetDate(const QString &text)
{
    // Hours run to 23: Qt would read 24:00:00 as the next midnight.
    static const QRegularExpression shape(QStringLiteral(
        "^[0-9]{4}-[0-9]{2}-[0-9]{2}T([01][0-9]|2[0-3]):[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    // The pattern fixes only the shape; Qt checks the calendar, so 2024-02-30 fails here.
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (!dateTime.isValid())
        return std::nullopt;
    return Date::fromDateTime(dateTime);
}

std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now)
{
    const std::optional<Date> date = text ? internetDate(*text) : std::nullopt;
    if (!date)
        return std::nullopt;
    constexpr double secondsPerDay = 86400;
    // 1.5 days give 1 and -1.5 give -1, where rounding down would give -2.
    return qint64(std::trunc(double(date->toDateTime().msecsTo(now)) / 1000.0 / secondsPerDay));
}

} // namespace Zarvel
