#pragma once

#include <QByteArray>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel::ScreenshotReader {

// The text lines of one image, read on this machine with the English and Turkish data; lines of two
// characters or fewer are dropped. Bytes that are no image, and images too large to decode, give none.
// Blocking: call it off the main thread.
QStringList recognise(const QByteArray &bytes);

// recognise() on a pool thread; the caller's thread stays free until the lines arrive.
QCoro::Task<QStringList> ocr(QByteArray bytes);

} // namespace Zarvel::ScreenshotReader
