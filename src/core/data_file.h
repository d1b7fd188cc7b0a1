#pragma once

#include "model.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace Zarvel::DataFile {

// Decodes a whole data file. Reading is all or nothing: any unreadable part gives nothing.
std::optional<AppData> decode(std::string_view json);
// Reads and decodes the file at `path`; nothing when it is missing or unreadable.
std::optional<AppData> read(const QString &path);
// The compact JSON form of the data. Empty when a value has no JSON form (a date or rating that is NaN or
// infinite): then nothing must be written.
QByteArray encode(const AppData &data);

} // namespace Zarvel::DataFile
