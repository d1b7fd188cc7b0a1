/*
 * Checks which message box the update prompt shows for each outcome of an update check, and that
 * its button opens the download page. No check is run: the tests emit the updater's signals
 * themselves and read the box through the prompt. The opener records the pages it is asked for, so
 * the test can compare them.
 */
#include "app/update_prompt.h"
#include "core/app_info.h"
#include "core/l10n.h"
#include "services/updater.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/test_env.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;

class TestUpdatePrompt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offersTheDownloadPage();
    void saysUpToDateOrWhyNot();

private:
    Test::FakeServices m_services;
};

void TestUpdatePrompt::offersTheDownloadPage()
{
    Test::TempHome home;
    Test::RecordingOpener opener;
    Updater updater(home.preferences(), Net{m_services.client()}, QString(), false);
    UpdatePrompt prompt(updater, opener);
    const QUrl page(QStringLiteral("https://example.org/zarvel/download"));
    Q_EMIT updater.updateAvailable(QStringLiteral("9.0"), page);
    QMessageBox *message = prompt.message();
    // The box has to be there as soon as the signal returns, as nothing waits for it.
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), fill(tx("Zarvel %@ hazır"), QStringLiteral("9.0")));
    message->findChild<QPushButton *>(QStringLiteral("openPageButton"))->click();
    QCOMPARE(opener.opened, QList<QUrl>{page});
    // The box may go only after the event loop has turned, hence the wait. The pointer taken above
    // must not be used from here on.
    QTRY_VERIFY(!prompt.message());
}

void TestUpdatePrompt::saysUpToDateOrWhyNot()
{
    Test::TempHome home;
    Test::RecordingOpener opener;
    Updater updater(home.preferences(), Net{m_services.client()}, QString(), false);
    UpdatePrompt prompt(updater, opener);
    Q_EMIT updater.upToDate(AppInfo::version());
    QCOMPARE(prompt.message()->text(), tx("Zarvel güncel"));
    QCOMPARE(prompt.message()->informativeText(), fill(tx("Sürüm %@ en yeni sürüm."), AppInfo::version()));
    // A later outcome takes the place of the earlier one: one window at a time.
    Q_EMIT updater.checkFailed(tx("Güncelleme sunucusuna ulaşılamadı."));
    // The prompt must already hand out the new box, not the one for the first outcome.
    QCOMPARE(prompt.message()->text(), tx("Güncelleme denetlenemedi"));
    QCOMPARE(prompt.message()->informativeText(), tx("Güncelleme sunucusuna ulaşılamadı."));
    int boxes = 0;
    // Hidden boxes are left out, so one that is closed but not yet deleted does not count.
    for (QWidget *widget : QApplication::topLevelWidgets())
        boxes += widget->objectName() == u"updateMessageBox" && widget->isVisible();
    QTRY_COMPARE(boxes, 1);
}

QTEST_MAIN(TestUpdatePrompt)
#include "tst_update_prompt.moc"
