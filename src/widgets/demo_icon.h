#pragma once

#include <QImage>

// The demo app's icon of the screenshot mode: a warm gradient with a white timer, 256 pixels square.
namespace Zarvel::DemoIcon {

// Drawn once per process.
QImage image();
// Writes the image as a PNG to Snapshot::demoIconPath(), in a folder only the user can enter;
// false when that failed.
bool write();

} // namespace Zarvel::DemoIcon
