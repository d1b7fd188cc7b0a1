/*
 * Writes the tracked data to a CSV or PDF file at a place the user picks. Both exports ask for the
 * path first, treat an empty one as a cancel and write through QSaveFile, so an existing file is
 * replaced only when the commit succeeds. The PDF is a ReportView that is laid out without being
 * shown and painted onto one page of its own size.
 */
#include "exports.h"

#include "core/l10n.h"
#include "core/store.h"
#include "report_view.h"
#include "services/csv_export.h"
#include "ui/file_panels.h"
#include "ui/url_opener.h"

#include <QLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QUrl>

namespace Zarvel {

namespace {
// One unit of the page is one point, as one pixel of the view.
constexpr int pointsPerInch = 72;
} // namespace

void exportCSV(const Store &store, FilePanels &panels, QWidget *parent)
{
    const QString path =
        panels.saveFile(parent, tx("CSV olarak dışa aktar…"), CsvExport::suggestedName(store.now()),
                        tx("CSV dosyası (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    const QByteArray bytes = CsvExport::text(store).toUtf8();
    QSaveFile file(path);
    // The checks stop at the first failure: a short write skips the commit and leaves the old file
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        panels.alert(parent, fill(tx("CSV dosyası yazılamadı: %@"), file.errorString()));
}

std::optional<QString> writeReportPDF(const AppData &data, const QDateTime &now, const QString &path)
{
    ReportView view(ReportModel::make(data, now));
    view.layout()->activate();
    const int width = ReportView::pageWidth;
    // Wrapped text makes the height depend on the width. The page takes this size, so more rows
    // give a longer page, not a second one.
    view.resize(width, view.hasHeightForWidth() ? view.heightForWidth(width) : view.sizeHint().height());

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The inner scope destroys the painter, then the writer, so the PDF is finished before the
        // commit below.
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Zarvel"));
        writer.setResolution(pointsPerInch);
        // At 72 units per inch a view 595 pixels wide fills a page 595 points wide; ExactMatch
        // stops Qt from choosing a similar standard size.
        const QPageSize size(QSizeF(view.size()), QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            file.cancelWriting();
            return tx("PDF oluşturulamadı.");
        }
        view.render(&painter);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

void exportReportPDF(const AppData &data, UrlOpener &opener, FilePanels &panels, QWidget *parent)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = panels.saveFile(parent, tx("PDF rapor…"), reportFileName(now),
                                         tx("PDF dosyası (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = writeReportPDF(data, now, path)) {
        panels.alert(parent, fill(tx("Rapor yazılamadı: %@"), *failure));
        return;
    }
    opener.open(QUrl::fromLocalFile(path));
}

} // namespace Zarvel
