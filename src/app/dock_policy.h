#pragma once

// Switches the application between its windowed presence and the tray-only one as windows open
// and close.
namespace Zarvel::DockPolicy {

// Installs the window observers once; later calls do nothing.
void start();

} // namespace Zarvel::DockPolicy
