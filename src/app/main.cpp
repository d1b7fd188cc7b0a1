#include "app/main_window.h"
#include "app/zarvel_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    Zarvel::ZarvelApp zarvel;
    zarvel.openMainWindow();
    return QApplication::exec();
}
