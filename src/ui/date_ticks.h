#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Ticks of a time axis on calendar boundaries: local midnights of whole days, weeks, months or
// years, so that every label names the day, month or year its tick stands on.
namespace Zarvel::DateTicks {

struct Tick
{
    QDateTime at;
    QString label;
};

// The ticks from `from` to `to` (both included) at the finest calendar step that gives at most
// `most` of them, labelled in the default locale; every label differs from the others.
QList<Tick> within(const QDateTime &from, const QDateTime &to, qsizetype most);

} // namespace Zarvel::DateTicks
