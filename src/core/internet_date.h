#pragma once

#include "date.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Zarvel {

// An internet date-time with seconds and a zone, such as 2024-05-01T12:34:56-07:00; no fractions.
std::optional<Date> internetDate(const QString &text);

// Whole days from an internet date-time to `now`, cut toward zero; absent for a missing or
// unreadable text.
std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now);

} // namespace Zarvel
