#include "core/l10n.h"
#include "core/paths.h"
#include "settings/data_pane.h"
#include "support/recording_desktop.h"
#include "support/store_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;

class TestDataPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void locationAndCounts();
    void iCloudSwitchSpringsBackWithoutICloudDrive();
    void revealAndExports();

private:
    QLabel *label(QWidget &pane, const QString &name) { return pane.findChild<QLabel *>(name); }

    StoreFixture m_fixture;
    Test::RecordingOpener m_opener;
    FilePanels m_panels;
};

void TestDataPane::init()
{
    L10n::install(QStringLiteral("tr"));
}

void TestDataPane::locationAndCounts()
{
    QVERIFY(m_fixture.start(AppData{}));
    DataPane pane(m_fixture.store(), m_opener, m_panels);
    QCOMPARE(label(pane, QStringLiteral("countsLabel"))->text(), QStringLiteral("Uygulama: 0 · Kelime: 0"));
    const QString location = label(pane, QStringLiteral("locationLabel"))->toolTip();
    QCOMPARE(location, QStringLiteral("~/.local/share/Zarvel/data.json"));

    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Focus")), trackedApp(2, QStringLiteral("Notes"))};
    data.keywords = {trackedKeyword(1, QStringLiteral("timer"), QStringLiteral("us"))};
    m_fixture.store().mutableData() = data;
    m_fixture.store().save();
    QCOMPARE(label(pane, QStringLiteral("countsLabel"))->text(), QStringLiteral("Uygulama: 2 · Kelime: 1"));
}

void TestDataPane::iCloudSwitchSpringsBackWithoutICloudDrive()
{
    QVERIFY(m_fixture.start(AppData{}));
    DataPane pane(m_fixture.store(), m_opener, m_panels);
    auto *iCloud = pane.findChild<QCheckBox *>(QStringLiteral("iCloudCheckBox"));
    // Where this program looks for iCloud Drive, since the desktop has no switch for it.
    const QString hint = QStringLiteral(
        "iCloud Drive bu bilgisayarda bulunamadı. Zarvel onu ~/Library/Mobile Documents/com~apple~CloudDocs "
        "klasöründe arar: bu klasörü iCloud Drive ile eşitle ve tekrar dene.");
    QVERIFY(label(pane, QStringLiteral("iCloudNoteLabel"))->text().startsWith(u"Veri dosyası iCloud Drive"));

    iCloud->click();
    QVERIFY(!iCloud->isChecked());
    QCOMPARE(label(pane, QStringLiteral("iCloudNoteLabel"))->text(), hint);

    QVERIFY(QDir().mkpath(Paths::iCloudRoot()));
    iCloud->click();
    QVERIFY(iCloud->isChecked());
    QVERIFY(label(pane, QStringLiteral("iCloudNoteLabel"))->text().startsWith(u"Veri dosyası iCloud Drive"));
    QVERIFY(
        label(pane, QStringLiteral("locationLabel"))->toolTip().startsWith(u"~/Library/Mobile Documents/"));
}

void TestDataPane::revealAndExports()
{
    QVERIFY(m_fixture.start(AppData{}));
    Test::RecordingDesktop desktop;
    DataPane pane(m_fixture.store(), desktop.opener, desktop.panels);
    pane.findChild<QPushButton *>(QStringLiteral("revealButton"))->click();
    QCOMPARE(desktop.opener.opened,
             QList<QUrl>{QUrl::fromLocalFile(QFileInfo(m_fixture.store().url()).absolutePath())});
    // Both exports ask where to save (the answer is a cancel here).
    pane.findChild<QPushButton *>(QStringLiteral("exportCSVButton"))->click();
    pane.findChild<QPushButton *>(QStringLiteral("exportPDFButton"))->click();
    QCOMPARE(desktop.log.suggested.size(), 2);
    QVERIFY(desktop.log.suggested.first().endsWith(u".csv"));
    QVERIFY(desktop.log.suggested.last().endsWith(u".pdf"));
}

QTEST_MAIN(TestDataPane)
#include "tst_data_pane.moc"
