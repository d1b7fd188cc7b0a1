#include "date_ticks.h"

#include <QLocale>

#include <optional>

namespace Zarvel::DateTicks {

namespace {
enum class Unit { Day, Week, Month, Year };

struct Step
{
    Unit unit;
    int count;
};

// Finest first. Month counts divide 12, so a step keeps its months from one year to the next.
constexpr Step steps[] = {
    {Unit::Day, 1},   {Unit::Day, 2},   {Unit::Week, 1},  {Unit::Week, 2},  {Unit::Month, 1},
    {Unit::Month, 2}, {Unit::Month, 3}, {Unit::Month, 6}, {Unit::Year, 1},  {Unit::Year, 2},
    {Unit::Year, 5},  {Unit::Year, 10}, {Unit::Year, 20}, {Unit::Year, 50}, {Unit::Year, 100},
};

constexpr qint64 daysPerWeek = 7;

// The first day of the unit that holds `day`.
QDate unitStart(QDate day, Unit unit)
{
    switch (unit) {
    case Unit::Day:
        return day;
    case Unit::Week: {
        const int back = (day.dayOfWeek() - QLocale().firstDayOfWeek() + daysPerWeek) % daysPerWeek;
        return day.addDays(-back);
    }
    case Unit::Month:
        return QDate(day.year(), day.month(), 1);
    case Unit::Year:
        return QDate(day.year(), 1, 1);
    }
    return day;
}

QDate advance(QDate day, Unit unit, int count)
{
    switch (unit) {
    case Unit::Day:
        return day.addDays(count);
    case Unit::Week:
        return day.addDays(daysPerWeek * count);
    case Unit::Month:
        return day.addMonths(count);
    case Unit::Year:
        return day.addYears(count);
    }
    return day;
}

// Whether a unit's first day is one the step stands on: counted from a fixed origin, so the
// ticks stay put while the range moves.
bool onStep(QDate start, Step step)
{
    switch (step.unit) {
    case Unit::Day:
        return start.toJulianDay() % step.count == 0;
    case Unit::Week:
        return (start.toJulianDay() / daysPerWeek) % step.count == 0;
    case Unit::Month:
        return (start.month() - 1) % step.count == 0;
    case Unit::Year:
        return start.year() % step.count == 0;
    }
    return true;
}

QString format(Unit unit)
{
    switch (unit) {
    case Unit::Day:
    case Unit::Week:
        return QStringLiteral("d MMM");
    case Unit::Month:
        return QStringLiteral("MMM yyyy");
    case Unit::Year:
        return QStringLiteral("yyyy");
    }
    return {};
}

// The step's days from `from` to `to`; none at all when there would be more than `most`.
std::optional<QList<QDate>> days(const QDateTime &from, const QDateTime &to, Step step, qsizetype most)
{
    QDate day = unitStart(from.date(), step.unit);
    while (!onStep(day, step))
        day = advance(day, step.unit, 1);
    // The start of a day, not 24 hours on from the one before: days around a clock change are
    // 23 or 25 hours long.
    while (day.startOfDay() < from)
        day = advance(day, step.unit, step.count);
    QList<QDate> result;
    for (; day.startOfDay() <= to; day = advance(day, step.unit, step.count)) {
        if (result.size() == most)
            return std::nullopt;
        result.append(day);
    }
    return result;
}
} // namespace

QList<Tick> within(const QDateTime &from, const QDateTime &to, qsizetype most)
{
    if (!from.isValid() || !to.isValid() || to < from || most < 1)
        return {};
    const QLocale locale;
    for (const Step &step : steps) {
        const std::optional<QList<QDate>> found = days(from, to, step, most);
        if (!found)
            continue;
        QList<Tick> ticks;
        for (const QDate &day : *found)
            ticks.append({day.startOfDay(), locale.toString(day, format(step.unit))});
        return ticks;
    }
    return {};
}

} // namespace Zarvel::DateTicks
