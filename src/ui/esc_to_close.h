#pragma once

class QShortcut;
class QWidget;

namespace Zarvel {

// Escape closes the sheet or window that holds `widget`: a dialog is rejected, any other
// window closed. Nothing is drawn and clicks reach the content as before.
QShortcut *escToClose(QWidget *widget);

} // namespace Zarvel
