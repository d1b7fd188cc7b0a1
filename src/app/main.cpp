#include "app/main_window.h"
#include "app/zarvel_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    // The one place that reads the screenshot mode; everything else is handed it.
    Zarvel::ZarvelApp zarvel(Zarvel::StartupSteps::standard(Zarvel::SnapshotRequest::fromEnvironment()));
    zarvel.openMainWindow();
    return QApplication::exec();
}
