/*
 * Checks the application as a whole: its startup order, its language, its windows, and the
 * commands, shortcuts and tray items that act on them. Each test builds its own ZarvelApp over a
 * fresh home folder that holds one app and one keyword, then drives it through the same actions,
 * buttons and keys as a user. The standard store reads its file in the background, so tests that
 * need the data first wait for it. Closed windows also leave the application's list only after the
 * event loop has turned, which is why those checks are retried.
 */
#include "app/app_commands.h"
#include "app/app_detail.h"
#include "app/content_view.h"
#include "app/main_window.h"
#include "app/menu_bar_extra.h"
#include "app/menu_bar_summary.h"
#include "app/navigation.h"
#include "app/sidebar.h"
#include "app/sidebar_row.h"
#include "app/zarvel_app.h"
#include "core/app_info.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "core/store.h"
#include "services/asc_probe.h"
#include "services/csv_export.h"
#include "services/memory_secret_store.h"
#include "services/report_model.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/recording_desktop.h"
#include "support/recording_relauncher.h"
#include "support/test_env.h"
#include "ui/brand_mark.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestZarvelApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsInOrder();
    void languageFollowsTheChoice_data();
    void languageFollowsTheChoice();
    void mainWindowSize();
    void windowOpenedBeforeTheDataShowsIt();
    void reloadsWhenActivated();
    void refreshShortcutTwiceRunsOneRefresh();
    void exportShortcutsStartTheirExports();
    void windowsCarryTheBrandMark();
    void aboutOpensOnce();
    void windowsShareTheSection();
    void trayOpenShowsAWindow();
    void trayQuitEndsTheProgram();
    void showMainWindowOpensAWindowOnlyWhenNoneIsOpen();

private:
    FakeServices m_services;
    // Made anew for each test, so that preferences and data written by one do not reach the next.
    // The members around it live as long as the test object and are shared by the tests.
    std::unique_ptr<TempHome> m_home;
    MemorySecretStore m_secrets;
    FilePanels m_panels;
    AscProbe m_probe;
    RecordingRelauncher m_relauncher;
};

namespace {

QWidgetList visibleWindows()
{
    // The list of top-level widgets also holds hidden ones, such as windows that were closed but
    // not deleted.
    QWidgetList windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            windows.append(widget);
    }
    return windows;
}

SidebarRow *row(MainWindow *window, AppSection section)
{
    // The rows are found by object name, the section's raw value with "Row" behind it:
    // "reviewsRow" for reviews. A name that does not match gives null, which the callers do not
    // check for.
    return window->findChild<SidebarRow *>(AppSections::rawValue(section) + QStringLiteral("Row"));
}

// The application reads its data file in the background.
void waitForData(ZarvelApp &app)
{
    // No event is handled between the question and the spy, so the signal cannot slip through in
    // between. A failed check leaves only this helper: the test is marked as failed but goes on
    // after the call.
    if (app.store().loading())
        QVERIFY(QSignalSpy(&app.store(), &Store::loaded).wait());
}

} // namespace

void TestZarvelApp::init()
{
    // Comes before the data file is written, which has to land in the new home.
    m_home = std::make_unique<TempHome>();
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Kelime Avcısı"))};
    data.keywords = {trackedKeyword(1, QStringLiteral("kelime"), QStringLiteral("us"))};
    writeDataFile(data);
}

void TestZarvelApp::cleanup()
{
    // The application is a local of each test and so is already destroyed here; it works on the
    // preferences of this home.
    m_home.reset();
}

void TestZarvelApp::startsInOrder()
{
    QStringList steps;
    // Begins with the standard steps and replaces those whose order is recorded. The recorders do
    // none of the real work.
    StartupSteps recorded = StartupSteps::standard();
    recorded.migrate = [&steps](Preferences &) { steps << QStringLiteral("migrate"); };
    recorded.startDockPolicy = [&steps](Preferences &, QObject *) { steps << QStringLiteral("dock policy"); };
    recorded.runSnapshotIfRequested = [&steps](Navigation &) { steps << QStringLiteral("screenshot mode"); };
    // Unlike the others this step must still deliver, as the application needs a store. This one
    // has its data as soon as the application is built, so the test reads it without waiting.
    recorded.makeStore = [&steps](Preferences &preferences) {
        steps << QStringLiteral("store");
        return std::make_unique<Store>(preferences);
    };

    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe, m_relauncher,
                  recorded);
    QCOMPARE(steps, (QStringList{QStringLiteral("migrate"), QStringLiteral("dock policy"),
                                 QStringLiteral("screenshot mode"), QStringLiteral("store")}));
    // The store read the data file; nothing is shown until a window is asked for.
    QCOMPARE(app.store().data().apps.size(), 1);
    QVERIFY(visibleWindows().isEmpty());
    // Offscreen there is no tray to keep the application alive without windows.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    // Without an update feed the command is there but cannot be used.
    QCOMPARE(app.commands().checkForUpdates()->text(), tx("Güncellemeleri denetle…"));
    // The command stays visible with its text, so it is its enabled state that tells whether
    // updates can be checked.
    QVERIFY(!app.commands().checkForUpdates()->isEnabled());
}

void TestZarvelApp::languageFollowsTheChoice_data()
{
    QTest::addColumn<QJsonArray>("chosen");
    QTest::addColumn<QString>("language");
    QTest::newRow("turkish") << QJsonArray{QStringLiteral("tr")} << QStringLiteral("tr");
    // The region is dropped: es-419 selects es.
    QTest::newRow("regional spanish") << QJsonArray{QStringLiteral("es-419")} << QStringLiteral("es");
    // The first entry decides: en-GB gives English although Turkish follows it.
    QTest::newRow("british") << QJsonArray{QStringLiteral("en-GB"), QStringLiteral("tr")}
                             << QStringLiteral("en");
}

void TestZarvelApp::languageFollowsTheChoice()
{
    QFETCH(QJsonArray, chosen);
    QFETCH(QString, language);
    // Has to be stored before the application is built, because the language is chosen while it
    // starts.
    m_home->preferences().setValue(QStringLiteral("AppleLanguages"), chosen);
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    QCOMPARE(L10n::current(), language);
}

void TestZarvelApp::mainWindowSize()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    MainWindow *window = app.openMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(1440, 900));
    // Texts are compared through tx() and not as literals, so the check holds in whichever
    // language is installed.
    QCOMPARE(window->windowTitle(), tx("Zarvel"));
    // Smaller than the content allows. The window may take another size than the one asked for,
    // but the content must keep its minimum of 760 by 520.
    window->resize(300, 200);
    QCOMPARE(window->centralWidget()->minimumSize(), QSize(760, 520));
    QVERIFY(window->centralWidget()->width() >= 760);
    QVERIFY(window->centralWidget()->height() >= 520);
}

void TestZarvelApp::windowOpenedBeforeTheDataShowsIt()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    // Makes sure that the window really opens before the data is there. Without this the test
    // could pass on a store that was already filled.
    QVERIFY(app.store().loading());
    MainWindow *window = app.openMainWindow();
    auto *switcher = window->findChild<QWidget *>(QStringLiteral("appSwitcherButton"));
    QVERIFY(switcher);
    waitForData(app);
    QCOMPARE(app.store().selectedAppId(), 1);
    // The button existed before the data arrived, so its name must have been updated and not
    // merely set when it was built.
    QCOMPARE(switcher->accessibleName(), QStringLiteral("Kelime Avcısı"));
}

void TestZarvelApp::reloadsWhenActivated()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    waitForData(app);
    QCOMPARE(app.store().data().apps.first().name, QStringLiteral("Kelime Avcısı"));

    // Another process rewrites the file while the application is in the background.
    AppData changed;
    // Another id as well as another name, so that the whole content of the file is exchanged.
    changed.apps = {trackedApp(2, QStringLiteral("Başka"))};
    writeDataFile(changed);
    QFile file(app.store().url());
    // The file has to be open for its time to be set. ReadWrite keeps the content, whereas
    // WriteOnly alone would empty it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Two writes in quick succession can carry the same time. A minute ahead makes the second one
    // newer beyond doubt.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();

    // The new file alone changes nothing: the store keeps its old data until the application
    // becomes active.
    QCOMPARE(app.store().data().apps.first().name, QStringLiteral("Kelime Avcısı"));
    // As the platform reports the user's coming back.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    // Read directly after the signal, so the reload has to be finished by the time the signal
    // returns.
    QCOMPARE(app.store().data().apps.first().name, QStringLiteral("Başka"));
}

void TestZarvelApp::refreshShortcutTwiceRunsOneRefresh()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    MainWindow *window = app.openMainWindow();
    // Shortcuts work only in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    int starts = 0;
    Store &store = app.store();
    // The signal may come several times in one refresh, so only the step from idle to refreshing
    // is counted: the states true, true, false make one start. The lambda is mutable because it
    // keeps the last state in its own copy.
    connect(&store, &Store::refreshStateChanged, this, [&store, &starts, was = false]() mutable {
        if (store.refreshing() && !was)
            ++starts;
        was = store.refreshing();
    });

    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(starts, 1);
    // Shows that the first refresh is still going on, so the second key press did meet a running
    // one.
    QVERIFY(store.refreshing());
    QTRY_VERIFY_WITH_TIMEOUT(!store.refreshing(), 10000);
    // The second press was not put off until later either: the count is still 1 after the refresh
    // has ended.
    QCOMPARE(starts, 1);

    // Once it is over the command starts the next one.
    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(starts, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!store.refreshing(), 10000);
}

// Ctrl+E asks where to put the CSV, Ctrl+Shift+E where to put the PDF report; cancelled, nothing is
// written.
void TestZarvelApp::exportShortcutsStartTheirExports()
{
    // Takes the place of the shared panels and notes the names they suggest, so no dialog has to
    // be answered.
    RecordingDesktop desktop;
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, desktop.panels, m_probe,
                  m_relauncher);
    MainWindow *window = app.openMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    waitForData(app);
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(desktop.log.suggested, QStringList{CsvExport::suggestedName(app.store().now())});
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(desktop.log.suggested.size(), 2);
    // The CSV takes its name from the store's clock, the report from the system's.
    QCOMPARE(desktop.log.suggested.last(), reportFileName(QDateTime::currentDateTime()));
    QVERIFY(desktop.log.alerts.isEmpty());
    // With nothing saved there is no file to show to the user, and a cancelled dialog is no error
    // to report.
    QVERIFY(desktop.opener.opened.isEmpty());
}

// Every window shows the brand mark, and the desktop ties them to the installed entry.
void TestZarvelApp::windowsCarryTheBrandMark()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    QCOMPARE(QGuiApplication::desktopFileName(), AppInfo::desktopId());
    QList<QSize> sizes;
    // The icon must offer these sizes and no others, in the same order.
    for (const int side : BrandMark::iconSizes())
        sizes.append(QSize(side, side));
    for (QWidget *window : {static_cast<QWidget *>(app.openMainWindow()), app.openAbout()}) {
        QCOMPARE(window->windowIcon().availableSizes(), sizes);
        // The sizes alone would also fit blank pictures. The middle of the 32 pixel picture, at 16
        // and 16, must therefore be painted.
        QVERIFY(window->windowIcon().pixmap(32).toImage().pixelColor(16, 16).alpha() > 0);
    }
}

void TestZarvelApp::aboutOpensOnce()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    app.openMainWindow();
    QAction *about = app.commands().about();
    QCOMPARE(about->text(), tx("Zarvel hakkında"));
    about->trigger();
    // The second choice comes while the window is open and must not make another.
    about->trigger();
    QList<QWidget *> abouts;
    for (QWidget *widget : visibleWindows()) {
        if (widget->objectName() == u"aboutWindow")
            abouts.append(widget);
    }
    QCOMPARE(abouts.size(), 1);
    QWidget *window = abouts.first();
    QCOMPARE(window->windowTitle(), tx("Zarvel hakkında"));

    // Escape closes it; the next choice shows the same single window again.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The key goes to the about window itself, so the main window stays open.
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    about->trigger();
    QVERIFY(window->isVisible());
    // The main window and the one about window: a second about window would make three.
    QCOMPARE(visibleWindows().size(), 2);
}

void TestZarvelApp::windowsShareTheSection()
{
    // Stored before the application is built, so that the windows open on a section which the test
    // chose.
    m_home->preferences().setValue(QStringLiteral("section"), QStringLiteral("rivals"));
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    MainWindow *first = app.openMainWindow();
    app.commands().newWindow()->trigger();
    QCOMPARE(app.mainWindows().size(), 2);
    // The list is in the order of opening, so the new window is the last.
    MainWindow *second = app.mainWindows().last();
    QCOMPARE(second->content()->appDetail()->section(), AppSection::rivals);

    QTest::mouseClick(row(first, AppSection::reviews), Qt::LeftButton);
    // The choice is saved at the click, not when the window closes or the program ends.
    QCOMPARE(m_home->preferences().stringValue(QStringLiteral("section")), QStringLiteral("reviews"));
    for (MainWindow *window : {first, second}) {
        QCOMPARE(window->content()->appDetail()->section(), AppSection::reviews);
        QVERIFY(row(window, AppSection::reviews)->isSelected());
        // The old row must also lose its mark, or the sidebar would show two sections as chosen.
        QVERIFY(!row(window, AppSection::rivals)->isSelected());
    }

    // A window closed and opened again comes back on the same section.
    second->close();
    QTRY_COMPARE(app.mainWindows().size(), 1);
    QCOMPARE(app.openMainWindow()->content()->appDetail()->section(), AppSection::reviews);
}

void TestZarvelApp::trayOpenShowsAWindow()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    // The buttons are reached through the summary and not through a tray icon, which does not
    // exist offscreen.
    QPushButton *open = app.menuBarExtra().summary()->findChild<QPushButton *>(QStringLiteral("openButton"));

    // No window yet: one opens.
    open->click();
    QCOMPARE(app.mainWindows().size(), 1);
    MainWindow *window = app.mainWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // One is open but hidden behind the minimised state: the same one comes back, no second.
    window->showMinimized();
    open->click();
    QCOMPARE(app.mainWindows().size(), 1);
    // The count alone would not tell whether the click did anything, as the window was in the list
    // before it.
    QVERIFY(!window->isMinimized());

    // The context menu's item does the same.
    window->close();
    // The window must have left the list first, or the next click would find it and open no other.
    QTRY_COMPARE(app.mainWindows().size(), 0);
    app.menuBarExtra().contextMenu()->findChild<QAction *>(QStringLiteral("openAction"))->trigger();
    QCOMPARE(app.mainWindows().size(), 1);
}

void TestZarvelApp::trayQuitEndsTheProgram()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    app.openMainWindow();
    QPushButton *quit = app.menuBarExtra().summary()->findChild<QPushButton *>(QStringLiteral("quitButton"));
    // Queued, so that the click happens inside the event loop: a quit asked for before exec() has
    // no effect.
    QTimer::singleShot(0, quit, &QPushButton::click);
    // A program that ignored the button would be stopped here with another code.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
}

// What a second start asks of the running program.
void TestZarvelApp::showMainWindowOpensAWindowOnlyWhenNoneIsOpen()
{
    ZarvelApp app(m_home->preferences(), m_secrets, Net{m_services.client()}, m_panels, m_probe,
                  m_relauncher);
    app.showMainWindow();
    QCOMPARE(app.mainWindows().size(), 1);
    MainWindow *window = app.mainWindows().first();
    // Hidden, not closed: the window stays in the application's list, so the next call has to show
    // this one again.
    window->hide();
    app.showMainWindow();
    QCOMPARE(app.mainWindows().size(), 1);
    QVERIFY(window->isVisible());
    window->close();
    // Now the window is really gone, and the same call has to open another.
    QTRY_COMPARE(app.mainWindows().size(), 0);
    app.showMainWindow();
    QCOMPARE(app.mainWindows().size(), 1);
}

QTEST_MAIN(TestZarvelApp)
#include "tst_zarvel_app.moc"
