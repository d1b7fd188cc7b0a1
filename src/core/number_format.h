#pragma once

#include <QString>

namespace Zarvel {

// Numbers for display in the user's locale: the default QLocale, which follows the interface language.

// Large numbers abbreviated in the locale's compact short notation ("1.2K" in English).
QString compact(qint64 value);
// A whole number of per cent with the locale's sign and its position ("45%", "%45").
QString percent(qint64 value);
// A fixed number of fraction digits, rounded as C's printf rounds, with the locale's decimal sign.
QString fixedDecimal(double value, int digits);

} // namespace Zarvel
