#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/zarvel_app.h"
#include "core/preferences.h"
#include "services/memory_secret_store.h"
#include "services/secret_service_store.h"

#include <QApplication>
#include <QThreadPool>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    // The one place that reads the screenshot mode; everything else is handed it.
    const std::optional<Zarvel::SnapshotRequest> snapshot = Zarvel::SnapshotRequest::fromEnvironment();
    // One program per user writes the data file; a later start hands over and leaves. The screenshot
    // mode never writes it and runs beside the user's program.
    Zarvel::SingleInstance instance;
    if (!snapshot && !instance.claim())
        return 0;
    // The one instance of the preferences; everything that reads or writes them is handed it.
    Zarvel::Preferences preferences(Zarvel::Preferences::standardPath());
    // The one choice of secret store: the desktop's Secret Service, or one in memory for runs that must
    // leave the user's keyring alone.
    std::unique_ptr<Zarvel::SecretStore> secrets;
    if (qEnvironmentVariable("ZARVEL_KEYCHAIN") == u"memory")
        secrets = std::make_unique<Zarvel::MemorySecretStore>();
    else
        secrets = std::make_unique<Zarvel::SecretServiceStore>();
    Zarvel::ZarvelApp zarvel(preferences, *secrets, Zarvel::StartupSteps::standard(snapshot));
    QObject::connect(&instance, &Zarvel::SingleInstance::activationRequested, &zarvel,
                     &Zarvel::ZarvelApp::showMainWindow);
    zarvel.openMainWindow();
    const int code = QApplication::exec();
    // Text recognition engines live on pool threads; they must end before the library's own caches.
    QThreadPool::globalInstance()->waitForDone();
    return code;
}
