#include "app/main_window.h"
#include "app/navigation.h"
#include "app/splash_gate.h"
#include "app/zarvel_app.h"
#include "services/asc_probe.h"
#include "services/memory_secret_store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/painter_warnings.h"
#include "support/recording_relauncher.h"
#include "support/test_env.h"
#include "ui/file_panels.h"
#include "ui/sub_tabs.h"

#include <QAbstractButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPagePaintsWithoutPainterWarnings();
};

namespace {

// Paints what is on screen now, through the window's own backing store, as the desktop would.
void paintNow(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

} // namespace

// Every section and every tab of its hub, from the splash on: no widget paints outside its paint
// event, twice at once, or through nested effects.
void TestMainWindow::everyPagePaintsWithoutPainterWarnings()
{
    TempHome home;
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Kelime Avcısı")), trackedApp(2, QStringLiteral("Rakip"))};
    TrackedKeyword keyword = trackedKeyword(1, QStringLiteral("kelime"), QStringLiteral("us"));
    keyword.history = {RankPoint{Date::fromDateTime(QDateTime::currentDateTime().addDays(-1)), 12},
                       RankPoint{Date::now(), 9}};
    data.keywords = {keyword, trackedKeyword(1, QStringLiteral("avcı"), QStringLiteral("us"))};
    writeDataFile(data);
    MemorySecretStore secrets;
    Test::FakeServices services;
    FilePanels panels;
    AscProbe probe;
    RecordingRelauncher relauncher;

    PainterWarnings warnings;
    ZarvelApp app(home.preferences(), secrets, Net{services.client()}, panels, probe, relauncher);
    MainWindow *window = app.openMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *gate = window->findChild<SplashGate *>();
    QVERIFY(gate);
    QTRY_VERIFY_WITH_TIMEOUT(gate->isDone(), 5000);

    for (const AppSection section : AppSections::all()) {
        app.navigation().show(section);
        paintNow(window);
        for (SubTabs *tabs : window->findChildren<SubTabs *>()) {
            if (!tabs->isVisible())
                continue;
            for (QAbstractButton *segment : tabs->findChildren<QAbstractButton *>()) {
                segment->click();
                paintNow(window);
            }
        }
        QVERIFY2(warnings.seen.isEmpty(),
                 qPrintable(AppSections::rawValue(section) + u": " + warnings.seen.join(u"; ")));
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
