#pragma once

#include "model.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace Zarvel::DataFile {

// Why a data file gave no data.
enum class ReadError {
    none,
    missing,
    // There is something at the path, but it does not open (a folder, no permission).
    cannotOpen,
    // It opens, but what it holds is not the data (bad bytes, another JSON shape, a bad field).
    notData,
};

// What reading a data file gave.
struct ReadResult
{
    // Absent when `error` says why.
    std::optional<AppData> data;
    ReadError error = ReadError::none;
    // The system's words where it has some: why the file did not open, or why it could not be read.
    QString message;
    // The modification date of the file that was opened: a change made after that shows as another date.
    std::optional<QDateTime> modified;
};

// Decodes a whole data file. Reading is all or nothing: any unreadable part gives nothing.
std::optional<AppData> decode(std::string_view json);
// Reads and decodes the file at `path`.
ReadResult read(const QString &path);
// The modification date of the file at `path`; absent when there is none. Safe on any thread.
std::optional<QDateTime> modified(const QString &path);
// The compact JSON form of the data. Empty when a value has no JSON form (a date or rating that is NaN or
// infinite): then nothing must be written.
QByteArray encode(const AppData &data);

} // namespace Zarvel::DataFile
