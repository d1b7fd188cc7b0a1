#pragma once

#include <QString>
#include <QUrl>

// Facts about this build and the maker's addresses. The feedback site and the support mailbox are
// build settings (ZARVEL_FEEDBACK_SITE, ZARVEL_SUPPORT_MAIL).
namespace Zarvel::AppInfo {

// The project version, "1.0" when the build names none.
QString version();
// The build number, "1" when the build names none.
QString build();
// The running system's version as three numbers, "12.0.0" for a "12".
QString osVersion();
// The maker's feedback page with the version, the system version and the interface language
// ("tr" for a Turkish interface, otherwise "en").
QUrl feedbackURL();
// A mail link to the support mailbox with the subject "Zarvel".
QUrl supportMailURL();
// The name of the installed desktop entry (without ".desktop") and of the application's icon.
QString desktopId();

} // namespace Zarvel::AppInfo
