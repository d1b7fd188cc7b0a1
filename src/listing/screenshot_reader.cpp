#include "screenshot_reader.h"

#include "core/graphemes.h"
#include "core/http.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QPromise>

#include <qcoro/qcorofuture.h>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace Zarvel {

namespace {
// Store screenshots are under 3000 points on a side; far larger images are refused before decoding.
constexpr int refusedSide = 12000;
constexpr int largestSide = 4000;
constexpr qsizetype shortestLine = 3;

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

ScreenshotReader::ScreenshotReader() = default;

ScreenshotReader::~ScreenshotReader()
{
    m_pool.waitForDone();
}

ScreenshotReader::Engine ScreenshotReader::takeEngine()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_failed)
            return nullptr;
        if (!m_waiting.empty()) {
            Engine engine = std::move(m_waiting.back());
            m_waiting.pop_back();
            return engine;
        }
    }
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    if (engine->Init(nullptr, "eng+tur") == 0)
        return engine;
    const std::lock_guard lock(m_mutex);
    m_failed = true;
    return nullptr;
}

void ScreenshotReader::putBack(Engine engine)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(engine));
}

QStringList ScreenshotReader::recognise(const QByteArray &bytes, const std::atomic_bool *stop)
{
    if (stop && *stop)
        return {};
    const QImage image = decode(bytes);
    Engine engine = image.isNull() ? nullptr : takeEngine();
    if (!engine)
        return {};
    // The engine's parallel loops are many and short, and their workers spin between them: on a busy
    // machine one screenshot then takes minutes instead of a second. The setting belongs to the calling
    // thread, so every thread that reads keeps the loops on itself.
    omp_set_max_active_levels(0);
    tesseract::TessBaseAPI *api = engine.get();
    api->SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
    // The engine asks between words whether to go on.
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = [](void *flag, int) { return static_cast<const std::atomic_bool *>(flag)->load(); };
    monitor.cancel_this = const_cast<std::atomic_bool *>(stop);
    QStringList lines;
    if (api->Recognize(stop ? &monitor : nullptr) == 0 && !(stop && *stop)) {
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
    putBack(std::move(engine));
    return lines;
}

QCoro::Task<QStringList> ScreenshotReader::ocr(QByteArray bytes, QPointer<QObject> context)
{
    auto stop = std::make_shared<std::atomic_bool>(context && Http::hasEnded(context));
    // Hears the end of the work for as long as this reading waits.
    QObject listener;
    Http::onEnded(context, &listener, [stop] { *stop = true; });
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> future = promise->future();
    promise->start();
    // The worker holds its copy of the bytes and the flag, so a page that goes away meanwhile is no
    // concern; the reader waits for it before it goes. Nothing of the reader is touched after the wait.
    m_pool.start([this, promise, bytes, stop] {
        promise->addResult(recognise(bytes, stop.get()));
        promise->finish();
    });
    co_await future;
    if (*stop || !future.isValid() || future.resultCount() == 0)
        co_return QStringList();
    co_return future.result();
}

} // namespace Zarvel
