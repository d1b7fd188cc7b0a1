/*
 * Measures the distance between two moments and has ICU put its largest part into words. The
 * moments are ordered first so that counting runs forward; years, months and days are then taken
 * off in turn, each count starting where the one before stopped. The direction returns as a sign
 * just before formatting.
 */
#include "relative_time.h"

#include <QLocale>

#include <unicode/reldatefmt.h>

#include <array>
#include <utility>

namespace Zarvel {

namespace {

// Whole steps of `add` that fit from `from` up to `to`; `from` moves past them.
template <typename Add> qint64 wholeSteps(QDateTime &from, const QDateTime &to, Add add)
{
    qint64 steps = 0;
    while (true) {
        const QDateTime next = add(from, 1);
        if (next > to)
            return steps;
        from = next;
        ++steps;
    }
}

} // namespace

QString relativeTime(const QDateTime &date, const QDateTime &reference)
{
    const bool past = date < reference;
    // Calendar steps are taken in the user's time zone.
    QDateTime from = (past ? date : reference).toLocalTime();
    const QDateTime to = (past ? reference : date).toLocalTime();

    // Years and months follow the calendar; the rest are fixed lengths.
    const qint64 years = wholeSteps(from, to, [](const QDateTime &d, int n) { return d.addYears(n); });
    const qint64 months = wholeSteps(from, to, [](const QDateTime &d, int n) { return d.addMonths(n); });
    const qint64 days = wholeSteps(from, to, [](const QDateTime &d, int n) { return d.addDays(n); });
    const qint64 rest = from.secsTo(to);
    // With no whole year or month, 17 days and 5 hours split into 17 / 7 = 2 weeks, 17 % 7 = 3
    // days and 5 hours; the first part that is not zero wins, so the text speaks of 2 weeks.
    const std::array<std::pair<qint64, URelativeDateTimeUnit>, 7> parts{{
        {years, UDAT_REL_UNIT_YEAR},
        {months, UDAT_REL_UNIT_MONTH},
        {days / 7, UDAT_REL_UNIT_WEEK},
        {days % 7, UDAT_REL_UNIT_DAY},
        {rest / 3600, UDAT_REL_UNIT_HOUR},
        {rest % 3600 / 60, UDAT_REL_UNIT_MINUTE},
        {rest % 60, UDAT_REL_UNIT_SECOND},
    }};
    // These values stand when every part is zero, as for moments less than a second apart.
    qint64 amount = 0;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto &[value, partUnit] : parts) {
        if (value != 0) {
            amount = value;
            unit = partUnit;
            break;
        }
    }
    // ICU takes the direction from the sign: in English -1 day reads "yesterday" and 1 day
    // "tomorrow".
    const double offset = past ? -double(amount) : double(amount);

    // ICU calls do nothing once this holds a failure, so the one check after format() also covers
    // the formatter's construction.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(QLocale().name().toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE,
                                             status);
    icu::UnicodeString text;
    formatter.format(offset, unit, text, status);
    if (U_FAILURE(status))
        return QLocale().toString(date, QLocale::ShortFormat);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

} // namespace Zarvel
