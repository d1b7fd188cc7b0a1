#pragma once

class QLayout;
class QWidget;

namespace Zarvel {

// Takes a widget off the page at once and deletes it once control is back in the event loop: a
// widget whose own signal led here (a button rebuilt away inside its click) is not deleted under it.
void dropLater(QWidget *widget);
// Empties the layout: its items go at once, their widgets as dropLater() does.
void clearLayout(QLayout *layout);

} // namespace Zarvel
