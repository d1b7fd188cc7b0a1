#pragma once

#include "date.h"

#include <QString>

#include <optional>

namespace Zarvel {

// An internet date-time with seconds and a zone, such as 2024-05-01T12:34:56-07:00; no fractions.
std::optional<Date> internetDate(const QString &text);

} // namespace Zarvel
