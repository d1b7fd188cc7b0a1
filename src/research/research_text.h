#pragma once

#include <QWidget>

// Small helpers of the research tabs: taking a widget out of a page.
namespace Zarvel::ResearchText {

// Takes a widget out of its page at once and deletes it once the event loop is free: it may be
// the button whose click led here.
void dropLater(QWidget *widget);

} // namespace Zarvel::ResearchText
