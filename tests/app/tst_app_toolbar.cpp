#include "app/app_toolbar.h"
#include "core/l10n.h"
#include "support/recording_desktop.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "widgets/country_picker.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Zarvel;

class TestAppToolbar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void items_data();
    void items();
    void refreshGivesWayToItsProgress();
    void refreshButtonStartsARefresh();
    void exportsAskWhereToSave();

private:
    QWidget *item(const QString &name) const { return m_toolbar->findChild<QWidget *>(name); }

    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    std::unique_ptr<Test::RecordingDesktop> m_desktop;
    std::unique_ptr<AppToolbar> m_toolbar;
};

void TestAppToolbar::init()
{
    QVERIFY(m_fixture.start(AppData()));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_desktop = std::make_unique<Test::RecordingDesktop>();
    m_toolbar = std::make_unique<AppToolbar>(m_fixture.store(), m_tracker->tracker.refresher(),
                                             m_desktop->opener, m_desktop->panels);
    m_toolbar->resize(700, m_toolbar->sizeHint().height());
    m_toolbar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_toolbar.get()));
}

void TestAppToolbar::cleanup()
{
    m_toolbar.reset();
    m_desktop.reset();
    m_tracker.reset();
}

void TestAppToolbar::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("enabled");
    // The keys as this desktop names them.
    QTest::newRow("report") << QStringLiteral("reportButton") << tx("Rapor")
                            << QStringLiteral("Haftalık raporu PDF olarak kaydet (Ctrl+Shift+E).") << true;
    QTest::newRow("csv") << QStringLiteral("csvButton") << tx("CSV")
                         << QStringLiteral("Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (Ctrl+E).")
                         << true;
    QTest::newRow("refresh") << QStringLiteral("refreshButton") << tx("Yenile")
                             << QStringLiteral(
                                    "Tüm sıraları şimdi yenile (Ctrl+R). Uygulama açıkken sıralar günde "
                                    "bir kez kendiliğinden yenilenir.")
                             << true;
}

void TestAppToolbar::items()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, help);
    QFETCH(bool, enabled);
    auto *button = m_toolbar->findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), text);
    QCOMPARE(button->toolTip(), help);
    QCOMPARE(button->isEnabled(), enabled);
    QVERIFY(button->shortcut().isEmpty());
    QVERIFY(m_toolbar->findChild<CountryPicker *>());
}

void TestAppToolbar::refreshGivesWayToItsProgress()
{
    Store &store = m_fixture.store();
    store.setRefreshing(true);
    store.setProgress(QStringLiteral("3/10 <b>kelime</b>"));
    QVERIFY(!item(QStringLiteral("refreshItem"))->isEnabled());
    QVERIFY(!item(QStringLiteral("refreshButton"))->isVisible());
    QVERIFY(item(QStringLiteral("refreshProgress"))->isVisible());
    auto *progress = m_toolbar->findChild<QLabel *>(QStringLiteral("refreshProgressLabel"));
    QCOMPARE(progress->text(), QStringLiteral("3/10 <b>kelime</b>"));
    QCOMPARE(progress->textFormat(), Qt::PlainText);

    store.setRefreshing(false);
    QVERIFY(item(QStringLiteral("refreshItem"))->isEnabled());
    QVERIFY(item(QStringLiteral("refreshButton"))->isVisible());
    QVERIFY(!item(QStringLiteral("refreshProgress"))->isVisible());
}

void TestAppToolbar::refreshButtonStartsARefresh()
{
    QSignalSpy states(&m_fixture.store(), &Store::refreshStateChanged);
    const qsizetype before = states.count();
    m_toolbar->findChild<QToolButton *>(QStringLiteral("refreshButton"))->click();
    // The refresh announces its start, then its end.
    QTRY_VERIFY(states.count() >= before + 2);
    QTRY_VERIFY(!m_fixture.store().refreshing());
}

void TestAppToolbar::exportsAskWhereToSave()
{
    // The answer is a cancel: nothing is written or opened.
    m_toolbar->findChild<QToolButton *>(QStringLiteral("reportButton"))->click();
    m_toolbar->findChild<QToolButton *>(QStringLiteral("csvButton"))->click();
    QCOMPARE(m_desktop->log.suggested.size(), 2);
    QVERIFY(m_desktop->log.suggested.first().endsWith(u".pdf"));
    QVERIFY(m_desktop->log.suggested.last().endsWith(u".csv"));
    QVERIFY(m_desktop->log.alerts.isEmpty());
    QVERIFY(m_desktop->opener.opened.isEmpty());
}

QTEST_MAIN(TestAppToolbar)
#include "tst_app_toolbar.moc"
