#pragma once

#include <QLocale>
#include <QString>

namespace Zarvel {

// Numbers for display in the user's locale: the default QLocale, which follows the interface language.

// Large numbers abbreviated in the compact short notation of the user's region settings (the
// system locale, not the interface language): "1.2K" in English.
QString compact(qint64 value);
// The same in `locale`'s notation.
QString compact(qint64 value, const QLocale &locale);
// A whole number of per cent with the locale's sign and its position ("45%", "%45").
QString percent(qint64 value);
// A fixed number of fraction digits, rounded as C's printf rounds, with the locale's decimal sign.
QString fixedDecimal(double value, int digits);

} // namespace Zarvel
