#include "internet_date.h"

#include <QRegularExpression>

namespace Zarvel {

std::optional<Date> internetDate(const QString &text)
{
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(Z|[+-][0-9]{2}:[0-9]{2})$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
    if (!dateTime.isValid())
        return std::nullopt;
    return Date::fromDateTime(dateTime);
}

} // namespace Zarvel
