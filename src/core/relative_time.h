#pragma once

#include <QDateTime>
#include <QString>

namespace Zarvel {

// How long ago (or how far ahead) `date` lies from `reference`, in the default locale's words with
// wide units, naming the day or week where the language has a word for it ("yesterday", "last week").
// The largest calendar unit that is not zero is used; the same moment reads as "now".
QString relativeTime(const QDateTime &date, const QDateTime &reference);

} // namespace Zarvel
