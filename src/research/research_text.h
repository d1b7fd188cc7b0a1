#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <QCoroTask>

#include <chrono>
#include <optional>

// Small helpers of the research tabs: splitting review text into words, the age of a release, and
// the pause between requests of a scan.
namespace Zarvel::ResearchText {

// Common words that say nothing about an app, English and Turkish, lower case.
const QSet<QString> &stopWords();
// The words of a text, lower-cased, in order and with repeats: runs of letters and marks of at
// least three user-perceived characters that are not stop words.
QStringList tokens(const QString &text);
// Whole days from an internet date-time text ("2024-05-01T10:00:00Z", no fractions) to `now`;
// absent for a missing or unreadable text.
std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now);

// Takes a widget out of its page at once and deletes it once the event loop is free: it may be
// the button whose click led here.
void dropLater(QWidget *widget);

// Waits on the event loop for the duration, or ends soon after `context` is destroyed, so that a
// closed page's scan finishes instead of staying suspended. False when the context is gone.
QCoro::Task<bool> pause(std::chrono::milliseconds duration, const QObject *context);

} // namespace Zarvel::ResearchText
