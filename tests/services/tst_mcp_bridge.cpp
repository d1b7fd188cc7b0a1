#include "core/error.h"
#include "services/mcp_bridge.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace Zarvel;
using MCPBridge::DesktopState;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QJsonObject config()
{
    return QJsonDocument::fromJson(readFile(MCPBridge::desktopConfig())).object();
}

QJsonObject entry(const QString &command)
{
    return QJsonObject{{QStringLiteral("command"), command}, {QStringLiteral("args"), QJsonArray()}};
}

} // namespace

class TestMCPBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void states_data();
    void states();
    void connectCreatesTheFile();
    void keepsEverythingElseSorted();
    void updateAfterTheProgramMoved();
    void disconnectingTheOnlyServerLeavesAnEmptyObject();
    void brokenConfigurationIsNeverReplaced_data();
    void brokenConfigurationIsNeverReplaced();
    void missingFolderFailsToWrite();
    void pastedCommandRunsThePathItself_data();
    void pastedCommandRunsThePathItself();

private:
    void makeFolder() { QVERIFY(QDir().mkpath(QFileInfo(MCPBridge::desktopConfig()).path())); }

    std::unique_ptr<Test::TempHome> m_home;
};

void TestMCPBridge::init()
{
    m_home = std::make_unique<Test::TempHome>();
}

void TestMCPBridge::cleanup()
{
    m_home.reset();
}

void TestMCPBridge::states_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<DesktopState>("state");
    const QByteArray here =
        QJsonDocument(QJsonObject{{QStringLiteral("mcpServers"),
                                   QJsonObject{{QStringLiteral("zarvel"), entry(MCPBridge::serverPath())}}}})
            .toJson();
    QTest::newRow("no folder") << false << QByteArray() << DesktopState::notInstalled;
    QTest::newRow("folder, no file") << true << QByteArray() << DesktopState::notConnected;
    QTest::newRow("not JSON") << true << QByteArray("{oops") << DesktopState::notConnected;
    QTest::newRow("servers not an object")
        << true << QByteArray(R"({"mcpServers":[]})") << DesktopState::notConnected;
    QTest::newRow("other server only")
        << true << QByteArray(R"({"mcpServers":{"other":{"command":"x"}}})") << DesktopState::notConnected;
    QTest::newRow("entry not an object")
        << true << QByteArray(R"({"mcpServers":{"zarvel":"x"}})") << DesktopState::notConnected;
    QTest::newRow("connected") << true << here << DesktopState::connected;
    QTest::newRow("moved") << true << QByteArray(R"({"mcpServers":{"zarvel":{"command":"/old/zarvel-mcp"}}})")
                           << DesktopState::outdatedPath;
    QTest::newRow("no command") << true << QByteArray(R"({"mcpServers":{"zarvel":{"args":[]}}})")
                                << DesktopState::outdatedPath;
}

void TestMCPBridge::states()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, content);
    QFETCH(DesktopState, state);
    if (folder)
        makeFolder();
    if (!content.isEmpty())
        writeFile(MCPBridge::desktopConfig(), content);
    QCOMPARE(MCPBridge::desktopState(), state);
}

void TestMCPBridge::connectCreatesTheFile()
{
    makeFolder();
    MCPBridge::setDesktop(true);
    QCOMPARE(config(),
             (QJsonObject{{QStringLiteral("mcpServers"),
                           QJsonObject{{QStringLiteral("zarvel"), entry(MCPBridge::serverPath())}}}}));
    QCOMPARE(MCPBridge::desktopState(), DesktopState::connected);
    // Pretty-printed, and the path as written.
    const QByteArray text = readFile(MCPBridge::desktopConfig());
    QVERIFY(text.count('\n') > 3);
    QVERIFY(text.contains(MCPBridge::serverPath().toUtf8()));
}

void TestMCPBridge::keepsEverythingElseSorted()
{
    makeFolder();
    writeFile(
        MCPBridge::desktopConfig(),
        R"({"zeta":1,"mcpServers":{"other":{"command":"/usr/bin/other","args":["-v"],"env":{"B":"2","A":"1"}}},"alpha":{"y":true,"x":[3,2]}})");
    const QJsonObject before = config();

    MCPBridge::setDesktop(true);
    QJsonObject expected = before;
    QJsonObject servers = before.value(QStringLiteral("mcpServers")).toObject();
    servers.insert(QStringLiteral("zarvel"), entry(MCPBridge::serverPath()));
    expected.insert(QStringLiteral("mcpServers"), servers);
    QCOMPARE(config(), expected);
    const QByteArray text = readFile(MCPBridge::desktopConfig());
    QVERIFY(text.indexOf("\"alpha\"") < text.indexOf("\"mcpServers\""));
    QVERIFY(text.indexOf("\"mcpServers\"") < text.indexOf("\"zeta\""));
    QVERIFY(text.indexOf("\"A\"") < text.indexOf("\"B\""));
    QVERIFY(text.indexOf("\"other\"") < text.indexOf("\"zarvel\""));

    MCPBridge::setDesktop(false);
    QCOMPARE(config(), before);
    QCOMPARE(MCPBridge::desktopState(), DesktopState::notConnected);
}

void TestMCPBridge::updateAfterTheProgramMoved()
{
    makeFolder();
    writeFile(MCPBridge::desktopConfig(),
              R"({"mcpServers":{"zarvel":{"command":"/old/zarvel-mcp","args":["x"]}}})");
    QCOMPARE(MCPBridge::desktopState(), DesktopState::outdatedPath);
    MCPBridge::setDesktop(true);
    QCOMPARE(
        config().value(QStringLiteral("mcpServers")).toObject().value(QStringLiteral("zarvel")).toObject(),
        entry(MCPBridge::serverPath()));
    QCOMPARE(MCPBridge::desktopState(), DesktopState::connected);
}

void TestMCPBridge::disconnectingTheOnlyServerLeavesAnEmptyObject()
{
    makeFolder();
    MCPBridge::setDesktop(true);
    MCPBridge::setDesktop(false);
    QCOMPARE(config(), (QJsonObject{{QStringLiteral("mcpServers"), QJsonObject()}}));
}

void TestMCPBridge::brokenConfigurationIsNeverReplaced_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray("{\"mcpServers\": {\"other\": {}},,}\n");
    QTest::newRow("an array") << QByteArray("[1, 2, 3]");
    QTest::newRow("a string") << QByteArray("\"text\"");
}

void TestMCPBridge::brokenConfigurationIsNeverReplaced()
{
    QFETCH(QByteArray, content);
    makeFolder();
    writeFile(MCPBridge::desktopConfig(), content);
    for (bool on : {true, false}) {
        QVERIFY_THROWS_EXCEPTION(Error, MCPBridge::setDesktop(on));
        QCOMPARE(readFile(MCPBridge::desktopConfig()), content);
    }
}

void TestMCPBridge::missingFolderFailsToWrite()
{
    QVERIFY_THROWS_EXCEPTION(Error, MCPBridge::setDesktop(true));
    QVERIFY(!QFileInfo::exists(QFileInfo(MCPBridge::desktopConfig()).path()));
}

void TestMCPBridge::pastedCommandRunsThePathItself_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringLiteral("/opt/zarvel/bin/zarvel-mcp");
    QTest::newRow("space and quote") << QStringLiteral("/home/ada/My \"Apps\"/zarvel-mcp");
    QTest::newRow("shell characters") << QStringLiteral("/tmp/$(touch x)/`id`/a\\b/$HOME/zarvel-mcp");
}

void TestMCPBridge::pastedCommandRunsThePathItself()
{
    QFETCH(QString, path);
    const QString command = MCPBridge::claudeCodeCommand(path);
    const QString prefix = QStringLiteral("claude mcp add zarvel --scope user -- ");
    QVERIFY(command.startsWith(prefix + u'"'));
    QVERIFY(command.endsWith(u'"'));
    // The shell reads the quoted argument back as the path, and runs nothing inside it.
    QProcess shell;
    shell.setWorkingDirectory(m_home->path());
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("printf '%s' ") + command.mid(prefix.size())});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), path);
    QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/x")));
}

QTEST_GUILESS_MAIN(TestMCPBridge)
#include "tst_mcp_bridge.moc"
