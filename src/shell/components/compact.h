#pragma once

#include <QString>

namespace Zarvel {

// A count in the short compact notation of the interface language ("1,2 B", "1.2K",
// "1,2 mil"), with that language's abbreviations, decimal separator and rounding.
QString compact(qint64 value);

} // namespace Zarvel
