#include "core/l10n.h"
#include "core/preferences.h"
#include "core/relauncher.h"
#include "services/asc_probe.h"
#include "services/connection_tests.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "services/updater.h"
#include "settings/general_pane.h"
#include "settings/settings_view.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "ui/file_panels.h"
#include "widgets/privacy_note.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

using namespace Zarvel;
using Pane = SettingsView::Pane;

namespace {
QString labelText(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<missing>");
}
} // namespace

class TestSettingsView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void freshStart();
    void paneStoredAndRestored();
    void unknownPaneOpensGeneral_data();
    void unknownPaneOpensGeneral();
    void noticeSwitch();
    void statusFollowsWhatIsSaved();
    void shortcutsAsTheDesktopNamesThem();
    void privacyNoteInItsPlace_data();
    void privacyNoteInItsPlace();

private:
    StoreFixture m_fixture;
    std::unique_ptr<MemorySecretStore> m_secrets;
    std::unique_ptr<Keychain> m_keychain;
    Test::RecordingOpener m_opener;
    FilePanels m_panels;
    AscProbe m_probe;
    Relauncher m_relauncher;
    // Without a feed, as in every test: updating is off.
    std::unique_ptr<Updater> m_updater;
    std::unique_ptr<ConnectionTests> m_tests;
};

void TestSettingsView::init()
{
    L10n::install(QStringLiteral("tr"));
    m_tests.reset();
    m_keychain.reset();
    m_secrets = std::make_unique<MemorySecretStore>();
    m_keychain = std::make_unique<Keychain>(*m_secrets);
    QVERIFY(m_fixture.start(AppData{}));
    m_updater = std::make_unique<Updater>(m_fixture.preferences(), Net{m_fixture.services().client()},
                                          QString(), false);
    m_tests = std::make_unique<ConnectionTests>(m_fixture.preferences(), Net{m_fixture.services().client()},
                                                *m_keychain, m_probe);
}

void TestSettingsView::freshStart()
{
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    QCOMPARE(view.size(), QSize(620, 560));
    QCOMPARE(view.currentPane(), Pane::general);
    auto *tabs = view.findChild<QTabWidget *>(QStringLiteral("settingsTabs"));
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    QCOMPARE(titles, (QStringList{QStringLiteral("Genel"), QStringLiteral("Claude AI"),
                                  QStringLiteral("Entegrasyonlar"), QStringLiteral("Veri"),
                                  QStringLiteral("Hakkında")}));
    QVERIFY(view.findChild<QCheckBox *>(QStringLiteral("backgroundNoticeCheckBox"))->isChecked());
    for (const QString &name : {QStringLiteral("claudeStatusLabel"), QStringLiteral("webhookStatusLabel"),
                                QStringLiteral("ascStatusLabel")})
        QCOMPARE(labelText(&view, name), QStringLiteral("Ayarlanmadı"));
    QCOMPARE(labelText(&view, QStringLiteral("syncStatusLabel")), QStringLiteral("Yalnızca bu bilgisayar"));
    // Every pane keeps the window's size.
    for (Pane pane : SettingsView::allPanes()) {
        view.setCurrentPane(pane);
        QCOMPARE(view.size(), QSize(620, 560));
    }
}

void TestSettingsView::paneStoredAndRestored()
{
    {
        SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests,
                          m_relauncher);
        view.setCurrentPane(Pane::data);
    }
    QCOMPARE(m_fixture.preferences().stringValue(QStringLiteral("settingsPane")), QStringLiteral("Veri"));
    SettingsView reopened(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests,
                          m_relauncher);
    QCOMPARE(reopened.currentPane(), Pane::data);
}

void TestSettingsView::unknownPaneOpensGeneral_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::newRow("unknown name") << QJsonValue(QStringLiteral("Gizli"));
    QTest::newRow("other case") << QJsonValue(QStringLiteral("veri"));
    QTest::newRow("English title") << QJsonValue(QStringLiteral("Data"));
    QTest::newRow("a number") << QJsonValue(3);
}

void TestSettingsView::unknownPaneOpensGeneral()
{
    QFETCH(QJsonValue, stored);
    m_fixture.preferences().setValue(QStringLiteral("settingsPane"), stored);
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    QCOMPARE(view.currentPane(), Pane::general);
}

void TestSettingsView::noticeSwitch()
{
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    auto *notice = view.findChild<QCheckBox *>(QStringLiteral("backgroundNoticeCheckBox"));
    const QString key = QString::fromLatin1(GeneralPane::noticeMutedKey);
    notice->setChecked(false);
    QCOMPARE(m_fixture.preferences().value(key), QJsonValue(true));
    notice->setChecked(true);
    QCOMPARE(m_fixture.preferences().value(key), QJsonValue(false));
    notice->setChecked(false);
    SettingsView reopened(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests,
                          m_relauncher);
    QVERIFY(!reopened.findChild<QCheckBox *>(QStringLiteral("backgroundNoticeCheckBox"))->isChecked());
}

void TestSettingsView::statusFollowsWhatIsSaved()
{
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    auto *general = view.findChild<GeneralPane *>();
    // Typed, not saved: still unset.
    view.findChild<QLineEdit *>(QStringLiteral("webhookField"))
        ->setText(QStringLiteral("https://hooks.example/x"));
    view.findChild<QLineEdit *>(QStringLiteral("claudeKeyField"))->setText(QStringLiteral("sk-ant-typed"));
    general->refreshStatus();
    QCOMPARE(labelText(&view, QStringLiteral("webhookStatusLabel")), QStringLiteral("Ayarlanmadı"));
    QCOMPARE(labelText(&view, QStringLiteral("claudeStatusLabel")), QStringLiteral("Ayarlanmadı"));

    view.findChild<QPushButton *>(QStringLiteral("saveWebhookButton"))->click();
    view.findChild<QPushButton *>(QStringLiteral("saveKeyButton"))->click();
    m_fixture.preferences().setValue(
        QStringLiteral("asc"),
        QStringLiteral(R"({"issuerId":"i","keyId":"k","vendorNumber":"","keyPath":"/tmp/AuthKey.p8"})"));
    // Saved while the general pane stands open elsewhere: its rows follow without being drawn anew.
    QCOMPARE(labelText(&view, QStringLiteral("webhookStatusLabel")), QStringLiteral("Bağlı"));
    QCOMPARE(labelText(&view, QStringLiteral("claudeStatusLabel")), QStringLiteral("Bağlı"));
    QCOMPARE(labelText(&view, QStringLiteral("ascStatusLabel")), QStringLiteral("Bağlı"));
}

void TestSettingsView::shortcutsAsTheDesktopNamesThem()
{
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    QStringList shown;
    for (QLabel *label : view.findChildren<QLabel *>(QStringLiteral("shortcutLabel")))
        shown.append(label->text());
    QCOMPARE(shown, (QStringList{QStringLiteral("Ctrl+R"), QStringLiteral("Ctrl+E"),
                                 QStringLiteral("Ctrl+Shift+E"), QStringLiteral("Ctrl+,")}));
}

void TestSettingsView::privacyNoteInItsPlace_data()
{
    QTest::addColumn<QString>("scroll");
    QTest::addColumn<int>("index");
    QTest::newRow("general, third") << QStringLiteral("generalScroll") << 2;
    QTest::newRow("Claude, first") << QStringLiteral("claudeScroll") << 0;
    QTest::newRow("integrations, first") << QStringLiteral("integrationsScroll") << 0;
}

void TestSettingsView::privacyNoteInItsPlace()
{
    QFETCH(QString, scroll);
    QFETCH(int, index);
    SettingsView view(m_fixture.store(), *m_keychain, *m_updater, m_opener, m_panels, *m_tests, m_relauncher);
    QLayout *column = view.findChild<QScrollArea *>(scroll)->widget()->layout();
    QWidget *section = column->itemAt(index)->widget();
    QVERIFY(qobject_cast<PrivacyNote *>(section));
    QVERIFY(!section->isHidden());
    QCOMPARE(view.findChild<QScrollArea *>(scroll)->widget()->findChildren<PrivacyNote *>().size(), 1);
}

QTEST_MAIN(TestSettingsView)
#include "tst_settings_view.moc"
