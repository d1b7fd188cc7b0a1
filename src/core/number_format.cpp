/*
 * Formats numbers for display: ICU handles the compact and percent forms, while fixed decimals are
 * printed in C style and then given the locale's signs. When ICU reports an error, the plain
 * digits are returned instead.
 */
#include "number_format.h"

#include <QLocale>

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cstdio>

namespace Zarvel {

namespace {
icu::Locale icuLocale(const QLocale &locale)
{
    return icu::Locale(locale.name().toLatin1().constData());
}

icu::Locale userLocale()
{
    // A default-constructed `QLocale` is the one set by `QLocale::setDefault`, so this follows the
    // interface language.
    return icuLocale(QLocale());
}

QString toQString(const icu::UnicodeString &text)
{
    return QString::fromUtf16(text.getBuffer(), text.length());
}

QString format(const icu::number::LocalizedNumberFormatter &formatter, qint64 value)
{
    // Both ICU calls share one status, so a single check afterwards covers formatting and
    // conversion.
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatInt(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return toQString(text);
}
} // namespace

QString compact(qint64 value)
{
    // Follows the system's locale, unlike `percent` and `fixedDecimal`, which use the default one.
    return compact(value, QLocale::system());
}

QString compact(qint64 value, const QLocale &locale)
{
    return format(icu::number::NumberFormatter::withLocale(icuLocale(locale))
                      .notation(icu::number::Notation::compactShort()),
                  value);
}

QString percent(qint64 value)
{
    // The percent unit adds the sign without scaling: 45 is shown as 45 percent, not 4500.
    return format(icu::number::NumberFormatter::withLocale(userLocale()).unit(icu::MeasureUnit::getPercent()),
                  value);
}

QString fixedDecimal(double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    QString text = QString::fromLatin1(buffer);
    const QLocale locale;
    // Only the point and the minus are localized; no digit grouping is added, so 1234.5 with one
    // digit becomes 1234,5 in Turkish.
    text.replace(u'.', locale.decimalPoint());
    text.replace(u'-', locale.negativeSign());
    return text;
}

} // namespace Zarvel
