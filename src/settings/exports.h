#pragma once

#include "core/model.h"

#include <QDateTime>
#include <QString>

#include <optional>

class QWidget;

namespace Zarvel {

class FilePanels;
class Store;
class UrlOpener;

// Asks where to put the CSV of every tracked keyword and writes it there in one piece. A file that
// cannot be written is reported; a cancelled panel writes nothing.
void exportCSV(const Store &store, FilePanels &panels, QWidget *parent = nullptr);

// Asks where to put the one-page PDF report of every tracked app, writes it and opens it in the
// desktop's viewer. A file that cannot be written is reported and not opened.
void exportReportPDF(const AppData &data, UrlOpener &opener, FilePanels &panels, QWidget *parent = nullptr);

// Writes the report of `data` made at `now` to `path` in one piece; the reason when it could not.
std::optional<QString> writeReportPDF(const AppData &data, const QDateTime &now, const QString &path);

} // namespace Zarvel
