#include "core/l10n.h"
#include "core/preferences.h"
#include "settings/mcp_section.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using MCPBridge::DesktopState;

class TestMCPSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void notInstalledOffersNothing();
    void connectThenDisconnect();
    void brokenConfigurationIsRefused();
    void rowFollowsTheFileWhenShownAgain();
    void copiesTheClaudeCodeCommand();
    void footerFollowsTheSwitch();

private:
    void makeFolder() { QVERIFY(QDir().mkpath(QFileInfo(MCPBridge::desktopConfig()).path())); }
    QLabel *label(const QString &name) { return m_section->findChild<QLabel *>(name); }
    QPushButton *desktopButton()
    {
        return m_section->findChild<QPushButton *>(QStringLiteral("desktopButton"));
    }
    bool enabled()
    {
        m_home->preferences().sync();
        return m_home->preferences().boolValue(QStringLiteral("mcpEnabled"));
    }

    std::unique_ptr<Test::TempHome> m_home;
    std::unique_ptr<MCPSection> m_section;
};

void TestMCPSection::init()
{
    L10n::install(QStringLiteral("tr"));
    m_home = std::make_unique<Test::TempHome>();
}

void TestMCPSection::cleanup()
{
    m_section.reset();
    m_home.reset();
}

void TestMCPSection::notInstalledOffersNothing()
{
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    m_section->show();
    QCOMPARE(m_section->desktop(), DesktopState::notInstalled);
    QCOMPARE(label(QStringLiteral("desktopStateLabel"))->text(), QStringLiteral("Yüklü değil"));
    QVERIFY(!desktopButton()->isVisible());
    QVERIFY(!m_section->findChild<QCheckBox *>(QStringLiteral("mcpEnabledCheckBox"))->isChecked());
}

void TestMCPSection::connectThenDisconnect()
{
    makeFolder();
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    m_section->show();
    QCOMPARE(desktopButton()->text(), QStringLiteral("Bağla"));
    desktopButton()->click();
    QVERIFY(QFileInfo::exists(MCPBridge::desktopConfig()));
    QCOMPARE(m_section->desktop(), DesktopState::connected);
    QVERIFY(enabled());
    QCOMPARE(label(QStringLiteral("mcpMessageLabel"))->text(),
             QStringLiteral("Bağlandı. Claude Desktop'u kapatıp yeniden aç."));
    QCOMPARE(label(QStringLiteral("desktopStateLabel"))->text(), QStringLiteral("Bağlı"));
    QCOMPARE(desktopButton()->text(), QStringLiteral("Bağlantıyı kaldır"));

    desktopButton()->click();
    QCOMPARE(m_section->desktop(), DesktopState::notConnected);
    QVERIFY(enabled());
    QCOMPARE(label(QStringLiteral("mcpMessageLabel"))->text(),
             QStringLiteral("Bağlantı kaldırıldı. Claude Desktop'u kapatıp yeniden aç."));
}

void TestMCPSection::brokenConfigurationIsRefused()
{
    makeFolder();
    const QByteArray broken("{\"mcpServers\": {\"mine\": {\"command\": \"/x\"}}, // note\n}");
    QFile file(MCPBridge::desktopConfig());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    desktopButton()->click();
    QCOMPARE(label(QStringLiteral("mcpMessageLabel"))->text(),
             QStringLiteral(
                 "Claude Desktop ayar dosyası okunamadı ya da JSON nesnesi değil; dosyaya dokunulmadı."));
    QVERIFY(!enabled());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), broken);
    QCOMPARE(m_section->desktop(), DesktopState::notConnected);
}

void TestMCPSection::rowFollowsTheFileWhenShownAgain()
{
    makeFolder();
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    m_section->show();
    QCOMPARE(m_section->desktop(), DesktopState::notConnected);
    m_section->hide();
    QFile file(MCPBridge::desktopConfig());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"mcpServers":{"zarvel":{"command":"/Applications/Old/zarvel-mcp"}}})");
    file.close();
    m_section->show();
    QCOMPARE(m_section->desktop(), DesktopState::outdatedPath);
    QCOMPARE(label(QStringLiteral("desktopStateLabel"))->text(), QStringLiteral("Uygulamanın yeri değişti"));
    QCOMPARE(desktopButton()->text(), QStringLiteral("Güncelle"));
    desktopButton()->click();
    QCOMPARE(m_section->desktop(), DesktopState::connected);
}

void TestMCPSection::copiesTheClaudeCodeCommand()
{
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    m_section->findChild<QPushButton *>(QStringLiteral("copyCommandButton"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), MCPBridge::claudeCodeCommand());
    QVERIFY(MCPBridge::claudeCodeCommand().contains(MCPBridge::serverPath()));
    QCOMPARE(label(QStringLiteral("mcpMessageLabel"))->text(),
             QStringLiteral("Komut kopyalandı. Terminale yapıştır ve çalıştır."));
}

void TestMCPSection::footerFollowsTheSwitch()
{
    m_section = std::make_unique<MCPSection>(m_home->preferences());
    QCOMPARE(label(QStringLiteral("mcpFooterLabel"))->text(),
             QStringLiteral("Kapalı. Claude bağlı olsa bile Zarvel verisini okuyamaz."));
    m_section->findChild<QCheckBox *>(QStringLiteral("mcpEnabledCheckBox"))->setChecked(true);
    QVERIFY(enabled());
    QVERIFY(label(QStringLiteral("mcpFooterLabel"))->text().startsWith(u"Claude, takip ettiğin"));
    // Switching has no other effect.
    QVERIFY(!QFileInfo::exists(MCPBridge::desktopConfig()));
}

QTEST_MAIN(TestMCPSection)
#include "tst_mcp_section.moc"
