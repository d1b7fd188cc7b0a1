/*
 * Asks ICU for the locale's best pattern for a set of fields and formats the instant with it; when
 * ICU reports a failure before that, Qt's own date format stands in.
 */
#include "date_format.h"

#include <QLocale>

#include <unicode/dtptngen.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace Zarvel::DateFormat {

namespace {

QString bySkeleton(const QDateTime &date, const char *skeleton, QLocale::FormatType fallback)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return QLocale().toString(date.date(), fallback);
    // The skeleton only names fields; their order and punctuation come from the locale, so "yMMMd"
    // may give "3 Jun 2024" or "Jun 3, 2024".
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    // One check covers both calls above, since ICU functions do nothing once the status holds a
    // failure.
    if (U_FAILURE(status))
        return QLocale().toString(date.date(), fallback);
    // The offset in force at that moment shows the date as its own zone reads it.
    format.adoptTimeZone(new icu::SimpleTimeZone(date.offsetFromUtc() * 1000, icu::UnicodeString("local")));
    icu::UnicodeString text;
    format.format(UDate(date.toMSecsSinceEpoch()), text);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace

QString weekdayDayMonth(const QDateTime &date)
{
    return bySkeleton(date, "EEEEdMMMM", QLocale::LongFormat);
}

QString abbreviated(const QDateTime &date)
{
    return bySkeleton(date, "yMMMd", QLocale::ShortFormat);
}

} // namespace Zarvel::DateFormat
