#include "app/main_window.h"
#include "app/refused_start.h"
#include "app/single_instance.h"
#include "app/zarvel_app.h"
#include "core/app_language.h"
#include "core/http.h"
#include "core/legacy_migration.h"
#include "core/preferences.h"
#include "core/relauncher.h"
#include "services/asc_probe.h"
#include "services/memory_secret_store.h"
#include "services/secret_service_store.h"
#include "ui/file_panels.h"

#include <QApplication>
#include <QProcess>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The run of the program; everything it made has ended when it returns.
int run(Zarvel::SingleInstance &instance, const std::optional<Zarvel::SnapshotRequest> &snapshot,
        Zarvel::Preferences &preferences, Zarvel::Relauncher &relauncher)
{
    // The one choice of secret store: the desktop's Secret Service, or one in memory for runs that must
    // leave the user's keyring alone.
    std::unique_ptr<Zarvel::SecretStore> secrets;
    if (qEnvironmentVariable("ZARVEL_KEYCHAIN") == u"memory")
        secrets = std::make_unique<Zarvel::MemorySecretStore>();
    else
        secrets = std::make_unique<Zarvel::SecretServiceStore>();
    // The one HTTP client, aimed where the environment says; it goes before the application object.
    Zarvel::Http::Client http(Zarvel::Http::hostsFromEnvironment(),
                              Zarvel::Http::certificatesFromEnvironment());
    // Every app lookup of the screenshot mode answers from the demo record.
    http.setDemo(snapshot.has_value());
    Zarvel::FilePanels panels;
    Zarvel::AscProbe probe;
    Zarvel::ZarvelApp zarvel(preferences, *secrets, Zarvel::Net{http}, panels, probe, relauncher,
                             Zarvel::StartupSteps::standard(snapshot));
    QObject::connect(&instance, &Zarvel::SingleInstance::activationRequested, &zarvel,
                     &Zarvel::ZarvelApp::showMainWindow);
    zarvel.openMainWindow();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Qt takes the system's locale for C formatting; printed figures keep the point as their
    // decimal sign whatever the system's language.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    QApplication::setApplicationVersion(QStringLiteral(ZARVEL_VERSION));
    // The one place that reads the screenshot mode; everything else is handed it.
    const std::optional<Zarvel::SnapshotRequest> snapshot = Zarvel::SnapshotRequest::fromEnvironment();
    // The one instance of the preferences; everything that reads or writes them is handed it.
    Zarvel::Preferences preferences(Zarvel::Preferences::standardPath());
    // The data folders take their names before a lock is made in them; the application's own step then
    // finds the migration done.
    Zarvel::LegacyMigration::run(preferences);
    // One program per user and data file writes it; a later start hands over and leaves. The screenshot
    // mode never writes it and runs beside the user's program.
    Zarvel::SingleInstance instance(Zarvel::SingleInstance::dataFolders(),
                                    Zarvel::SingleInstance::runtimeFolder());
    if (!snapshot) {
        const Zarvel::SingleInstance::Claim claim = instance.claim();
        using Outcome = Zarvel::SingleInstance::Claim::Outcome;
        if (claim.outcome == Outcome::handedOver)
            return EXIT_SUCCESS;
        if (claim.outcome == Outcome::refused) {
            Zarvel::AppLanguage::applyAtStartup(preferences);
            Zarvel::RefusedStart::tell(claim.folder);
            return EXIT_FAILURE;
        }
    }
    // A relaunch (a new interface language) ends this run first; the next program starts once the last
    // save is on disk and this one no longer answers as the running one.
    Zarvel::Relauncher relauncher;
    const int code = run(instance, snapshot, preferences, relauncher);
    if (const std::optional<Zarvel::Relaunch> &next = relauncher.requested()) {
        instance.release();
        QProcess::startDetached(next->program, next->arguments);
    }
    return code;
}
