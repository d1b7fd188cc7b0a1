#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <QCoroTask>

#include <atomic>

namespace Zarvel::ScreenshotReader {

// The text lines of one image, read on this machine with the English and Turkish data; lines of two
// characters or fewer are dropped. Bytes that are no image, and images too large to decode, give none;
// so does a reading that `stop` ends early. Blocking: call it off the main thread.
QStringList recognise(const QByteArray &bytes, const std::atomic_bool *stop = nullptr);

// recognise() on a pool thread; the caller's thread stays free until the lines arrive. Destroying
// `context` ends the reading, which then gives no lines.
QCoro::Task<QStringList> ocr(QByteArray bytes, QPointer<QObject> context = {});

} // namespace Zarvel::ScreenshotReader
