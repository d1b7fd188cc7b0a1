#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

// Small helpers of the research tabs: the age of a release, and taking a widget out of a page.
namespace Zarvel::ResearchText {

// Whole days from an internet date-time text ("2024-05-01T10:00:00Z", no fractions) to `now`;
// absent for a missing or unreadable text.
std::optional<qint64> daysSince(const std::optional<QString> &text, const QDateTime &now);

// Takes a widget out of its page at once and deletes it once the event loop is free: it may be
// the button whose click led here.
void dropLater(QWidget *widget);

} // namespace Zarvel::ResearchText
