#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

#include <QCoroTask>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

namespace Zarvel {

// Reads the text lines of images on this machine with the English and Turkish data, on threads of its
// own. Loading an engine costs more than reading a screenshot, so each engine waits for the next
// reading; the reader's end waits for the readings under way and then ends every engine, so none
// outlives it.
class ScreenshotReader
{
public:
    ScreenshotReader();
    ~ScreenshotReader();
    ScreenshotReader(const ScreenshotReader &) = delete;
    ScreenshotReader &operator=(const ScreenshotReader &) = delete;

    // The text lines of one image; lines of two characters or fewer are dropped. Bytes that are no
    // image, and images too large to decode, give none; so does a reading that `stop` ends early.
    // Blocking: call it off the main thread.
    QStringList recognise(const QByteArray &bytes, const std::atomic_bool *stop = nullptr);

    // recognise() on one of the reader's threads; the caller's thread stays free until the lines
    // arrive. Destroying `context` ends the reading, which then gives no lines.
    QCoro::Task<QStringList> ocr(QByteArray bytes, QPointer<QObject> context = {});

private:
    using Engine = std::unique_ptr<tesseract::TessBaseAPI>;
    // A waiting engine, or a new one; none when the language data does not load.
    Engine takeEngine();
    void putBack(Engine engine);

    std::mutex m_mutex;
    std::vector<Engine> m_waiting;
    bool m_failed = false;
    // Declared last, so that it goes first: its end waits for every reading.
    QThreadPool m_pool;
};

} // namespace Zarvel
