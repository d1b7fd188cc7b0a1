#pragma once

#include <QByteArray>
#include <QVariant>

#include <optional>

// A reader of property lists in their XML and binary ("bplist00") forms. Values come back as
// QVariant: a dictionary as QVariantMap, an array as QVariantList, a string as QString, an
// integer as qint64 (quint64 above its range), a real as double, a boolean as bool, a date as a
// UTC QDateTime and data as QByteArray. Anything else, or any fault in the document, makes the
// whole document unreadable.
namespace Zarvel::PropertyList {

std::optional<QVariant> read(const QByteArray &document);

} // namespace Zarvel::PropertyList
