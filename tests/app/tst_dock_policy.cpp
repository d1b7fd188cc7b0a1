#include "app/dock_policy.h"
#include "core/preferences.h"
#include "support/recording_notifier.h"
#include "support/settle.h"
#include "support/test_env.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestDockPolicy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void lastWindowWithTrayShowsTheNoticeOnce();
    void anotherWindowKeepsTheProgramWindowed();
    void mutedNoticeStaysAway();
    void noticeButtons_data();
    void noticeButtons();
    void noticeHidesByItself();
    void withoutTrayClosingTheLastWindowQuits();

private:
    std::unique_ptr<TempHome> m_home;
    RecordingNotifier *m_notifier = nullptr;
    std::unique_ptr<BackgroundNotice> m_notice;
    std::unique_ptr<DockPolicy> m_policy;
};

namespace {
QWidget *openWindow(const QString &name)
{
    auto *window = new QWidget;
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}
} // namespace

void TestDockPolicy::init()
{
    m_home = std::make_unique<TempHome>();
    m_notifier = new RecordingNotifier;
    m_notice =
        std::make_unique<BackgroundNotice>(std::unique_ptr<Notifier>(m_notifier), m_home->preferences());
    m_policy = std::make_unique<DockPolicy>(*m_notice);
    // As with a tray: the program goes on without windows.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestDockPolicy::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        delete widget;
    m_policy.reset();
    m_notice.reset();
    m_home.reset();
}

void TestDockPolicy::lastWindowWithTrayShowsTheNoticeOnce()
{
    QWidget *main = openWindow(QStringLiteral("mainWindow"));
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(m_policy->isRegular());
    // A popup left on screen is no application window.
    auto *popup = new QMenu;
    popup->show();

    main->close();
    QTRY_VERIFY(!m_policy->isRegular());
    QCOMPARE(m_notifier->shown.size(), 1);
    const RecordingNotifier::Shown notice = m_notifier->shown.first();
    QCOMPARE(notice.title, QStringLiteral("Zarvel sistem tepsisinde çalışıyor"));
    QStringList buttons;
    for (const Notifier::Action &action : notice.actions)
        buttons << action.label;
    QCOMPARE(buttons, (QStringList{QStringLiteral("Tamam"), QStringLiteral("Bir daha gösterme")}));
    QCOMPARE(notice.expiry, std::chrono::milliseconds(6000));
    QVERIFY(m_notifier->isOpen());

    // A window that comes back takes the notice away; then to the tray again in the same run: no
    // second notice.
    QWidget *again = openWindow(QStringLiteral("mainWindow"));
    QVERIFY(QTest::qWaitForWindowActive(again));
    QTRY_VERIFY(m_policy->isRegular());
    QVERIFY(!m_notifier->isOpen());
    QVERIFY(!m_notice->isShown());
    again->close();
    QTRY_VERIFY(!m_policy->isRegular());
    QCOMPARE(m_notifier->shown.size(), 1);
}

void TestDockPolicy::anotherWindowKeepsTheProgramWindowed()
{
    QWidget *main = openWindow(QStringLiteral("mainWindow"));
    QWidget *settings = openWindow(QStringLiteral("settingsWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QVERIFY(DockPolicy::hasAppWindow(settings));
    main->close();
    Zarvel::Test::settle();
    QVERIFY(m_policy->isRegular());
    QVERIFY(m_notifier->shown.isEmpty());
}

void TestDockPolicy::mutedNoticeStaysAway()
{
    m_home->preferences().setValue(QStringLiteral("backgroundNoticeMuted"), true);
    QWidget *main = openWindow(QStringLiteral("mainWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(main));
    main->close();
    QTRY_VERIFY(!m_policy->isRegular());
    QVERIFY(m_notifier->shown.isEmpty());

    // Unmuted later in the run, the next switch to the tray tells it.
    m_home->preferences().setValue(QStringLiteral("backgroundNoticeMuted"), false);
    main = openWindow(QStringLiteral("mainWindow"));
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTRY_VERIFY(m_policy->isRegular());
    main->close();
    QTRY_COMPARE(m_notifier->shown.size(), 1);
}

void TestDockPolicy::noticeButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("muted");
    QTest::newRow("Tamam") << 0 << false;
    QTest::newRow("Bir daha gösterme") << 1 << true;
}

void TestDockPolicy::noticeButtons()
{
    QFETCH(int, button);
    QFETCH(bool, muted);
    m_notice->show();
    QVERIFY(m_notice->isShown());
    m_notifier->press(m_notifier->shown.last().actions.at(button).key);
    QVERIFY(!m_notice->isShown());
    m_home->preferences().sync();
    QCOMPARE(m_home->preferences().boolValue(QStringLiteral("backgroundNoticeMuted")), muted);
    // Hiding again, with nothing on the screen, does nothing.
    m_notice->hide();
    QCOMPARE(m_notifier->shown.size(), 1);
}

void TestDockPolicy::noticeHidesByItself()
{
    auto *notifier = new RecordingNotifier;
    BackgroundNotice notice(std::unique_ptr<Notifier>(notifier), m_home->preferences(),
                            std::chrono::milliseconds(20));
    notice.show();
    QVERIFY(notifier->isOpen());
    QCOMPARE(notifier->shown.first().expiry, std::chrono::milliseconds(20));
    QTRY_VERIFY(!notifier->isOpen());
    QVERIFY(!notice.isShown());
}

void TestDockPolicy::withoutTrayClosingTheLastWindowQuits()
{
    QApplication::setQuitOnLastWindowClosed(true);
    QWidget *main = openWindow(QStringLiteral("mainWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QTimer::singleShot(0, main, &QWidget::close);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
    // About to quit: no notice about going on in the tray.
    QVERIFY(m_notifier->shown.isEmpty());
}

QTEST_MAIN(TestDockPolicy)
#include "tst_dock_policy.moc"
