#pragma once

#include <QDateTime>
#include <QString>

namespace Zarvel {

class Store;

// Every tracked keyword of every app and country as comma-separated text: a header of translated
// labels, then one line of quoted values per keyword with its whole rank history.
namespace CsvExport {

// Lines end with a line feed, the last one without.
QString text(const Store &store);
// "Zarvel-YYYY-MM-DD.csv" with the UTC date of `now`.
QString suggestedName(const QDateTime &now);
// One quoted field: inner quotes doubled; a name or term that a spreadsheet would read as a formula
// gets a leading apostrophe first.
QString field(const QString &value, bool outsideText = false);

} // namespace CsvExport

} // namespace Zarvel
