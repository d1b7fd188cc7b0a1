#include "screenshot_reader.h"

#include "core/graphemes.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace Zarvel::ScreenshotReader {

namespace {
// Store screenshots are under 3000 points on a side; far larger images are refused before decoding.
constexpr int refusedSide = 12000;
constexpr int largestSide = 4000;
constexpr qsizetype shortestLine = 3;

// One engine per pool thread: loading the language data costs more than reading a screenshot.
tesseract::TessBaseAPI *engine()
{
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    thread_local bool failed = false;
    if (!api && !failed) {
        // The engine's parallel loops are many and short, and their workers spin between them: on a
        // busy machine one screenshot then takes minutes instead of a second. This setting belongs to
        // the calling thread, so every thread that reads keeps its loops on itself.
        omp_set_max_active_levels(0);
        api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, "eng+tur") != 0) {
            api.reset();
            failed = true;
        }
    }
    return api.get();
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > refusedSide || size.height() > refusedSide)
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > largestSide || image.height() > largestSide)
        image = image.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_Grayscale8);
}
} // namespace

QStringList recognise(const QByteArray &bytes)
{
    const QImage image = decode(bytes);
    tesseract::TessBaseAPI *api = image.isNull() ? nullptr : engine();
    if (!api)
        return {};
    api->SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
    QStringList lines;
    if (api->Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
        if (it) {
            do {
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                if (!text)
                    continue;
                QString line = QString::fromUtf8(text.get());
                // The engine ends every line with a line break of its own.
                while (line.endsWith(u'\n'))
                    line.chop(1);
                if (Graphemes::count(line) >= shortestLine)
                    lines.append(line);
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api->Clear();
    return lines;
}

QCoro::Task<QStringList> ocr(QByteArray bytes)
{
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> future = promise->future();
    promise->start();
    // The worker holds only its copy of the bytes, so a page that goes away meanwhile is no concern.
    QThreadPool::globalInstance()->start([promise, bytes] {
        promise->addResult(recognise(bytes));
        promise->finish();
    });
    co_await future;
    co_return future.isValid() && future.resultCount() > 0 ? future.result() : QStringList();
}

} // namespace Zarvel::ScreenshotReader
