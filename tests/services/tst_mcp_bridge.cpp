/*
 * Checks the code that adds, updates and removes the "zarvel" server entry in a desktop client's
 * JSON configuration, and the shell command that registers the same server. A typical test creates
 * the configuration folder, writes a starting file, calls setDesktop() and compares the resulting
 * bytes and desktopState() with what its data row expects. Bytes are compared rather than parsed
 * values, because an edit must keep details that a JSON round trip would lose. Each test function
 * and each data row runs with its own TempHome, and the folder does not exist until a test calls
 * makeFolder(). The last test passes the generated command to real shells and reads back the
 * argument they saw.
 */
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
#include <sys/stat.h>

using namespace Zarvel;
using MCPBridge::DesktopState;

namespace {

// A file that cannot be opened reads as an empty array, so comparing with empty content passes for
// a missing file too. A test that must tell the two apart needs a check of its own, such as
// stat().
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, which is why this helper is void: a failed open
// is recorded here but does not end the calling test. Existing content is truncated, and the bytes
// are flushed when the file object goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Text that does not parse gives an empty object, so a broken file shows up as a failed
// comparison. Member order and spacing are lost here; tests that care about them compare
// readFile() instead.
QJsonObject config()
{
    return QJsonDocument::fromJson(readFile(MCPBridge::desktopConfig())).object();
}

// The whole entry as connecting must leave it: the command and an empty argument list, nothing
// else.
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
    // Qt Test runs each function once for every row that its _data counterpart adds, with init()
    // and cleanup() around each row.
    void states_data();
    void states();
    void connectCreatesTheFile();
    void onlyOurEntryChanges_data();
    void onlyOurEntryChanges();
    void unchangedFileIsNotWritten_data();
    void unchangedFileIsNotWritten();
    void updateAfterTheProgramMoved();
    void disconnectingTheOnlyServerLeavesAnEmptyObject();
    void brokenConfigurationIsNeverReplaced_data();
    void brokenConfigurationIsNeverReplaced();
    void missingFolderFailsToWrite();
    void pastedCommandRunsThePathItself_data();
    void pastedCommandRunsThePathItself();

private:
    // Creates the parent folder only, not the file. The difference matters, since desktopState()
    // tells a missing folder from a missing file.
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

// Empty content means that no file is written, so the first two rows differ in the folder alone.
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
    // Reading the state of a file that does not parse is not an error, while setDesktop() throws
    // on such a file.
    QTest::newRow("not JSON") << true << QByteArray("{oops") << DesktopState::notConnected;
    QTest::newRow("servers not an object")
        << true << QByteArray(R"({"mcpServers":[]})") << DesktopState::notConnected;
    QTest::newRow("other server only")
        << true << QByteArray(R"({"mcpServers":{"other":{"command":"x"}}})") << DesktopState::notConnected;
    // Only an object counts as an entry. A string under the right name is treated as no entry at
    // all, so the state is notConnected and not outdatedPath.
    QTest::newRow("entry not an object")
        << true << QByteArray(R"({"mcpServers":{"zarvel":"x"}})") << DesktopState::notConnected;
    QTest::newRow("connected") << true << here << DesktopState::connected;
    QTest::newRow("moved") << true << QByteArray(R"({"mcpServers":{"zarvel":{"command":"/old/zarvel-mcp"}}})")
                           << DesktopState::outdatedPath;
    // An entry object without a command is still an entry, and it does not point at the current
    // path, so it counts as outdated.
    QTest::newRow("no command") << true << QByteArray(R"({"mcpServers":{"zarvel":{"args":[]}}})")
                                << DesktopState::outdatedPath;
    // Read as the edit reads it: what one accepts, the other does too.
    QTest::newRow("number beyond double")
        << true << QByteArray(R"({"n":1e400,"mcpServers":{"zarvel":{"command":"@PATH@"}}})")
        << DesktopState::connected;
    // JSON allows "/" to be written as "\/", so the command has to be compared after decoding, not
    // as raw text.
    QTest::newRow("escaped command") << true
                                     << QByteArray(R"({"mcpServers":{"zarvel":{"command":"@ESCAPED@"}}})")
                                     << DesktopState::connected;
    QTest::newRow("the last of repeated entries counts")
        << true << QByteArray(R"({"mcpServers":{"zarvel":{"command":"/old"},"zarvel":{"command":"@PATH@"}}})")
        << DesktopState::connected;
    QTest::newRow("moved, repeated entries")
        << true << QByteArray(R"({"mcpServers":{"zarvel":{"command":"@PATH@"},"zarvel":{"command":"/old"}}})")
        << DesktopState::outdatedPath;
}

void TestMCPBridge::states()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, content);
    QFETCH(DesktopState, state);
    if (folder)
        makeFolder();
    // @PATH@ stands for the server path, @ESCAPED@ for it with every slash escaped.
    const QByteArray path = MCPBridge::serverPath().toUtf8();
    // replace() changes an array in place, so the slashes are escaped in a copy of the path. For
    // "/a/b", @ESCAPED@ becomes "\/a\/b".
    content.replace("@PATH@", path).replace("@ESCAPED@", QByteArray(path).replace("/", "\\/"));
    if (!content.isEmpty())
        writeFile(MCPBridge::desktopConfig(), content);
    QCOMPARE(MCPBridge::desktopState(), state);
}

void TestMCPBridge::connectCreatesTheFile()
{
    makeFolder();
    MCPBridge::setDesktop(true);
    // The extra parentheses keep the commas inside the braces from being read as macro argument
    // separators.
    QCOMPARE(config(),
             (QJsonObject{{QStringLiteral("mcpServers"),
                           QJsonObject{{QStringLiteral("zarvel"), entry(MCPBridge::serverPath())}}}}));
    QCOMPARE(MCPBridge::desktopState(), DesktopState::connected);
    // Pretty-printed, and the path as written.
    const QByteArray text = readFile(MCPBridge::desktopConfig());
    // Compact JSON would have no line feeds at all. The next check finds the path in the raw
    // bytes, so its slashes must not have been escaped.
    QVERIFY(text.count('\n') > 3);
    QVERIFY(text.contains(MCPBridge::serverPath().toUtf8()));
}

// The inputs hold details that parsing into Qt's JSON types and writing back would lose: repeated
// names, 1.50 with its final zero, 1e400, and 12345678901234567891, which a double cannot hold
// exactly. The new entry follows the style of the file: on one line in a file without line breaks,
// otherwise with the file's own indentation and line ends.
void TestMCPBridge::onlyOurEntryChanges_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QByteArray>("after");
    // @PATH@ stands for the server path.
    QTest::newRow("large numbers and repeated names stay")
        << QByteArray(R"({"a":12345678901234567891,"a":2,"mcpServers":{"other":{"command":"x"}}})") << true
        << QByteArray(
               R"({"a":12345678901234567891,"a":2,"mcpServers":{"other":{"command":"x"},"zarvel":{"args":[],"command":"@PATH@"}}})");
    // The file indents by two spaces, so the entry starts at four and its members at six. The
    // comma goes directly after the closing brace of "other".
    QTest::newRow("added after the last server, indented alike")
        << QByteArray("{\n  \"mcpServers\": {\n    \"other\": {\n      \"command\": \"x\"\n    }\n  },\n"
                      "  \"zeta\": 1.50\n}\n")
        << true
        << QByteArray("{\n  \"mcpServers\": {\n    \"other\": {\n      \"command\": \"x\"\n    },\n"
                      "    \"zarvel\": {\n      \"args\": [],\n      \"command\": \"@PATH@\"\n    }\n  },\n"
                      "  \"zeta\": 1.50\n}\n");
    // The whole value is replaced, so "env" goes away with the old path, but the entry keeps its
    // place before "b". One level is a tab here, which puts the new members at three tabs.
    QTest::newRow("an old entry replaced where it stands")
        << QByteArray("{\n\t\"mcpServers\": {\n\t\t\"zarvel\": {\"command\": \"/old\", \"env\": {}},\n"
                      "\t\t\"b\": {}\n\t}\n}")
        << true
        << QByteArray("{\n\t\"mcpServers\": {\n\t\t\"zarvel\": {\n\t\t\t\"args\": [],\n\t\t\t\"command\": "
                      "\"@PATH@\"\n\t\t},\n\t\t\"b\": {}\n\t}\n}");
    QTest::newRow("servers added at the end")
        << QByteArray("{\n  \"theme\": \"dark\"\n}") << true
        << QByteArray(
               "{\n  \"theme\": \"dark\",\n  \"mcpServers\": {\n    \"zarvel\": {\n      \"args\": [],\n"
               "      \"command\": \"@PATH@\"\n    }\n  }\n}");
    // Only the null is replaced. The spaces after the colon and the comma around it stay.
    QTest::newRow("servers that are not an object replaced")
        << QByteArray(R"({"mcpServers": null, "x": 1})") << true
        << QByteArray(R"({"mcpServers": {"zarvel":{"args":[],"command":"@PATH@"}}, "x": 1})");
    // Readers that keep the last of repeated names would ignore an entry added to the first
    // "mcpServers", so the new one goes into the second.
    QTest::newRow("the last of repeated servers is the one")
        << QByteArray(R"({"mcpServers":{"old":1},"mcpServers":{"new":2}})") << true
        << QByteArray(
               R"({"mcpServers":{"old":1},"mcpServers":{"new":2,"zarvel":{"args":[],"command":"@PATH@"}}})");
    QTest::newRow("an escaped name is ours too")
        << QByteArray(R"({"mcpServers":{"zarv\u0065l":{"command":"/old"}}})") << true
        << QByteArray(R"({"mcpServers":{"zarv\u0065l":{"args":[],"command":"@PATH@"}}})");
    // One comma and the space next to it go with the entry, leaving exactly one separator between
    // "a" and "b".
    QTest::newRow("removed between others")
        << QByteArray(R"({"mcpServers":{"a":1, "zarvel":{"command":"x"}, "b":2}})") << false
        << QByteArray(R"({"mcpServers":{"a":1, "b":2}})");
    // No comma follows the last entry, so the one before it has to go, or the remaining text would
    // not be valid JSON.
    QTest::newRow("removed last, with its comma")
        << QByteArray("{\n  \"mcpServers\": {\n    \"a\": {},\n    \"zarvel\": {\n      \"command\": \"x\"\n"
                      "    }\n  }\n}")
        << false << QByteArray("{\n  \"mcpServers\": {\n    \"a\": {}\n  }\n}");
    QTest::newRow("removed alone, an empty object stays")
        << QByteArray("{\n  \"mcpServers\": {\n    \"zarvel\": {}\n  },\n  \"n\": 1e400\n}") << false
        << QByteArray("{\n  \"mcpServers\": {},\n  \"n\": 1e400\n}");
    // Removing just the last entry would let the earlier one take effect, and the state would not
    // become notConnected.
    QTest::newRow("every repeated entry removed")
        << QByteArray(R"({"mcpServers":{"zarvel":1,"a":2,"zarvel":3}})") << false
        << QByteArray(R"({"mcpServers":{"a":2}})");
    QTest::newRow("line ends of a CRLF file kept")
        << QByteArray("{\r\n  \"mcpServers\": {\r\n    \"a\": {}\r\n  }\r\n}\r\n") << true
        << QByteArray(
               "{\r\n  \"mcpServers\": {\r\n    \"a\": {},\r\n    \"zarvel\": {\r\n      \"args\": [],\r\n"
               "      \"command\": \"@PATH@\"\r\n    }\r\n  }\r\n}\r\n");
    QTest::newRow("servers added to a CRLF file")
        << QByteArray("{\r\n  \"theme\": \"dark\"\r\n}") << true
        << QByteArray("{\r\n  \"theme\": \"dark\",\r\n  \"mcpServers\": {\r\n    \"zarvel\": {\r\n"
                      "      \"args\": [],\r\n      \"command\": \"@PATH@\"\r\n    }\r\n  }\r\n}");
    QTest::newRow("removed from a CRLF file")
        << QByteArray("{\r\n  \"mcpServers\": {\r\n    \"zarvel\": {}\r\n  }\r\n}\r\n") << false
        << QByteArray("{\r\n  \"mcpServers\": {}\r\n}\r\n");
}

// Only the program's own entry changes; every other byte of the client's file stays as it was.
void TestMCPBridge::onlyOurEntryChanges()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, connect);
    QFETCH(QByteArray, after);
    makeFolder();
    writeFile(MCPBridge::desktopConfig(), before);
    MCPBridge::setDesktop(connect);
    QCOMPARE(readFile(MCPBridge::desktopConfig()), after.replace("@PATH@", MCPBridge::serverPath().toUtf8()));
    // Reading the state back shows that the reader understands what the edit wrote, in both
    // directions.
    QCOMPARE(MCPBridge::desktopState(), connect ? DesktopState::connected : DesktopState::notConnected);
}

void TestMCPBridge::unchangedFileIsNotWritten_data()
{
    // A null array is no file; @PATH@ stands for the server path.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("connect");
    QTest::newRow("no file, disconnect") << QByteArray() << false;
    // A blank file does not parse as JSON, yet disconnecting leaves it alone without an error,
    // unlike the broken files further down.
    QTest::newRow("blank file, disconnect") << QByteArray(" \n") << false;
    QTest::newRow("no servers, disconnect") << QByteArray(R"({"keep":1})") << false;
    // Connecting would replace this null with an object; disconnecting has no entry to remove and
    // does not tidy it up.
    QTest::newRow("servers not an object, disconnect") << QByteArray(R"({"mcpServers": null})") << false;
    QTest::newRow("other servers only, disconnect")
        << QByteArray("{ \"mcpServers\" : { \"a\" : 1 } }\n") << false;
    QTest::newRow("connected already, connect")
        << QByteArray(R"({"mcpServers":{"zarvel":{"args":[],"command":"@PATH@"}}})") << true;
}

// Nothing to add or remove: the file is not touched, not even rewritten with the same bytes.
void TestMCPBridge::unchangedFileIsNotWritten()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, connect);
    makeFolder();
    const QString path = MCPBridge::desktopConfig();
    content.replace("@PATH@", MCPBridge::serverPath().toUtf8());
    // The test is for null, not for empty: a null array stands for a missing file, which must
    // still be missing afterwards.
    if (!content.isNull())
        writeFile(path, content);
    // Zeroed so that the inode comparison below also holds without a file, when both stat() calls
    // return -1.
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), content.isNull() ? -1 : 0);

    MCPBridge::setDesktop(connect);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), content.isNull() ? -1 : 0);
    // Writing a new file and renaming it over the old one would normally change the inode number,
    // so this notices a replacement even if the bytes are equal.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(readFile(path), content);
}

void TestMCPBridge::updateAfterTheProgramMoved()
{
    makeFolder();
    writeFile(MCPBridge::desktopConfig(),
              R"({"mcpServers":{"zarvel":{"command":"/old/zarvel-mcp","args":["x"]}}})");
    QCOMPARE(MCPBridge::desktopState(), DesktopState::outdatedPath);
    MCPBridge::setDesktop(true);
    // The old entry had the argument "x". Comparing the whole entry shows that the arguments are
    // reset along with the command.
    QCOMPARE(
        config().value(QStringLiteral("mcpServers")).toObject().value(QStringLiteral("zarvel")).toObject(),
        entry(MCPBridge::serverPath()));
    QCOMPARE(MCPBridge::desktopState(), DesktopState::connected);
}

// Disconnecting does not undo connecting completely: the file stays, with an empty "mcpServers"
// object, although there was no file at the start.
void TestMCPBridge::disconnectingTheOnlyServerLeavesAnEmptyObject()
{
    makeFolder();
    MCPBridge::setDesktop(true);
    MCPBridge::setDesktop(false);
    QCOMPARE(config(), (QJsonObject{{QStringLiteral("mcpServers"), QJsonObject()}}));
}

// Two kinds of unusable content: text that does not parse, and valid JSON whose top level is not
// an object and so cannot hold "mcpServers". In the first row the servers come before the syntax
// error, so a partial parse is not enough to accept a file.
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
    // Disconnecting has to throw as well, even though these files hold no entry to remove. The
    // bytes are compared after each attempt, so neither may write before it fails.
    for (bool on : {true, false}) {
        QVERIFY_THROWS_EXCEPTION(Error, MCPBridge::setDesktop(on));
        QCOMPARE(readFile(MCPBridge::desktopConfig()), content);
    }
}

// There is no makeFolder() call on purpose. Creating the folder would turn notInstalled into
// notConnected for a client that is not there, so connecting must fail and leave the folder
// missing.
void TestMCPBridge::missingFolderFailsToWrite()
{
    QVERIFY_THROWS_EXCEPTION(Error, MCPBridge::setDesktop(true));
    QVERIFY(!QFileInfo::exists(QFileInfo(MCPBridge::desktopConfig()).path()));
}

// The paths need not exist, since they are only quoted and printed. Inside single quotes a shell
// expands none of "$", backquotes, backslashes or "!", so the hard case is the last row, where the
// path itself contains single quotes and also ends with one.
void TestMCPBridge::pastedCommandRunsThePathItself_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QStringLiteral("/opt/zarvel/bin/zarvel-mcp");
    QTest::newRow("space and quote") << QStringLiteral("/home/ada/My \"Apps\"/zarvel-mcp");
    QTest::newRow("shell characters") << QStringLiteral("/tmp/$(touch x)/`id`/a\\b/$HOME/zarvel-mcp");
    QTest::newRow("history mark") << QStringLiteral("/home/ada/Hi!/a!echo/zarvel-mcp");
    QTest::newRow("single quotes") << QStringLiteral("/home/ada/Ada's '$(touch x)'/zarvel-mcp'");
}

void TestMCPBridge::pastedCommandRunsThePathItself()
{
    QFETCH(QString, path);
    const QString command = MCPBridge::claudeCodeCommand(path);
    const QString prefix = QStringLiteral("claude mcp add zarvel --scope user -- ");
    // The argument is quoted even when the path is plain.
    QVERIFY(command.startsWith(prefix + u'\''));
    QVERIFY(command.endsWith(u'\''));
    // Each shell reads the quoted argument back as the path, and runs nothing inside it: a plain one,
    // and one that expands "!" as a terminal's shell does.
    const QString line = QStringLiteral("printf '%s' ") + command.mid(prefix.size()) + u'\n';
    // Bash has history expansion off when it reads from a pipe, so the setup turns it on. It needs
    // a line of its own, because "!" is expanded as a line is read, before any command on that
    // line runs.
    const QList<QPair<QString, QString>> shells{
        {QStringLiteral("/bin/sh"), QString()},
        {QStringLiteral("bash"), QStringLiteral("set -o history -H\n")},
    };
    for (const auto &[program, setup] : shells) {
        QProcess shell;
        // If a shell did run the "touch x" in a path, the file would appear in this folder, where
        // the last check of the loop looks for it.
        shell.setWorkingDirectory(m_home->path());
        // With no script named after "--", the shell takes its commands from standard input.
        shell.start(program, {QStringLiteral("--")});
        QVERIFY(shell.waitForStarted());
        shell.write((setup + line).toUtf8());
        // End of input makes the shell exit; without it waitForFinished() would run into its
        // timeout.
        shell.closeWriteChannel();
        QVERIFY(shell.waitForFinished());
        // printf '%s' adds no line feed, so the output must equal the path exactly. An expanded
        // $HOME or "!" would show up as a difference.
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), path);
        QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/x")));
    }
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMCPBridge)
#include "tst_mcp_bridge.moc"
