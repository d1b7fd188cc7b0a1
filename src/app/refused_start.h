#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

// Why a start ends at once: another Zarvel writes the data in a folder and cannot be asked to come
// forward (it runs for another session, or does not answer).
namespace Zarvel::RefusedStart {

// The window that says so in the interface language, naming the folder.
std::unique_ptr<QMessageBox> message(const QString &folder);
// Says so on standard error and, where there is a screen, in the window until the user closes it: a
// start from a desktop launcher is never refused in silence.
void tell(const QString &folder);

} // namespace Zarvel::RefusedStart
