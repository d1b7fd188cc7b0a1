#include "core/l10n.h"
#include "core/preferences.h"
#include "services/updater.h"
#include "settings/update_settings.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestUpdateSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void hiddenWhenUpdatingIsOff_data();
    void hiddenWhenUpdatingIsOff();
    void withAFeed();

private:
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
};

void TestUpdateSettings::init()
{
    m_home = std::make_unique<TempHome>();
}

void TestUpdateSettings::cleanup()
{
    m_home.reset();
}

void TestUpdateSettings::hiddenWhenUpdatingIsOff_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<bool>("screenshots");
    QTest::newRow("no feed") << QString() << false;
    QTest::newRow("screenshot mode") << QStringLiteral("https://updates.example.org/feed.xml") << true;
    QTest::newRow("feed not https") << QStringLiteral("http://updates.example.org/feed.xml") << false;
}

void TestUpdateSettings::hiddenWhenUpdatingIsOff()
{
    QFETCH(QString, feed);
    QFETCH(bool, screenshots);
    Updater updater(m_home->preferences(), Net{m_services.client()}, feed, screenshots);
    QWidget pane;
    auto *column = new QVBoxLayout(&pane);
    auto *section = new UpdateSettings(updater);
    column->addWidget(section);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(!section->isVisible());
    section->show();
    QVERIFY(!section->isVisible());
}

void TestUpdateSettings::withAFeed()
{
    // The check of the first run is due at once; an unreachable feed keeps it quiet.
    m_home->preferences().setValue(QStringLiteral("automaticUpdateChecks"), false);
    Updater updater(m_home->preferences(), Net{m_services.client()},
                    QStringLiteral("https://127.0.0.1:9/feed.xml"), false);
    QWidget pane;
    auto *column = new QVBoxLayout(&pane);
    auto *section = new UpdateSettings(updater);
    column->addWidget(section);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(section->isVisible());
    QCOMPARE(section->title(), tx("Güncelleme"));
    QVERIFY(section->findChild<QLabel *>(QStringLiteral("footnoteLabel"))->text().contains(u"127.0.0.1"));

    auto *automatic = section->findChild<QCheckBox *>(QStringLiteral("automaticCheckBox"));
    QVERIFY(!automatic->isChecked());
    automatic->click();
    QVERIFY(updater.automatic());
    QVERIFY(m_home->preferences().boolValue(QStringLiteral("automaticUpdateChecks")));
    automatic->click();
    QVERIFY(!m_home->preferences().boolValue(QStringLiteral("automaticUpdateChecks"), true));

    // Disabled while a check runs, enabled again when it ends.
    auto *checkNow = section->findChild<QPushButton *>(QStringLiteral("checkNowButton"));
    QVERIFY(checkNow->isEnabled());
    checkNow->click();
    QVERIFY(!checkNow->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(checkNow->isEnabled(), 10000);
}

QTEST_MAIN(TestUpdateSettings)
#include "tst_update_settings.moc"
