/*
 * Checks McpServer at three depths: single JSON-RPC lines through handle(), whole streams through
 * run() on file descriptors, and the built program through its standard input and output. Each
 * test row gets its own temporary home, into which the helpers write the preferences and data
 * files the server then finds, unless a test hands it a path. Tool calls stay shut until the
 * preferences switch is on, so a test that needs a tool's real text writes the preferences before
 * calling. Replies are parsed before they are compared, so member order and spacing do not count,
 * while tool texts must match exactly.
 */
#include "core/paths.h"
#include "mcp_server/line_reader.h"
#include "mcp_server/mcp_server.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <optional>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestMcpServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every data row, not once per test function, and
    // pairs a test with its rows through the _data suffix. A renamed test must take its _data slot
    // with it.
    void init();
    void cleanup();
    void protocol_data();
    void protocol();
    void toolsList();
    void gate_data();
    void gate();
    void gateIsReadOnEveryCall();
    void dataPath_data();
    void dataPath();
    void dataFileIsReadOnEveryCall();
    void loop();
    void overlongLineIsSkipped();
    void program();

private:
    // Lives as long as the test object, so servers built in different tests share one client,
    // while m_home is replaced for each row.
    Test::FakeServices m_services;
    std::optional<Test::TempHome> m_home;
};

namespace {
// The full text of a refused tool call, as UTF-8 bytes. It contains double quotes, so it needs
// escaping when pasted into JSON, and its Turkish letters need fromUtf8 rather than fromLatin1.
constexpr auto gateText = "Claude erişimi kapalı. Zarvel › Ayarlar › Entegrasyonlar › \"Claude verilerimi "
                          "okuyabilir\" seçeneğini aç.";

// Makes the folders first, since QFile does not create them. Opening for writing truncates, so a
// second call replaces the old content, and the file is closed on return, before the next server
// call reads it. A failed QVERIFY returns from this helper only: the failure is recorded, but the
// calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Takes raw bytes rather than a JSON object so that a row can also write preferences that do not
// parse.
void writePreferences(const QByteArray &json)
{
    writeFile(Paths::preferencesFile(QString::fromLatin1(Paths::preferencesDomain)), json);
}

QString localDataFile()
{
    return Paths::localDataDir() + QStringLiteral("/data.json");
}

QString iCloudDataFile()
{
    return Paths::iCloudDataDir() + QStringLiteral("/data.json");
}

// Bytes that do not parse, or whose top level is not an object, become an empty object, so the
// problem shows up in the caller's comparison instead of here.
QJsonObject parsed(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Sends one tools/call with the fixed id 1. If the server gives no reply, the result is an empty
// object, which toolText() reads as an empty text.
QJsonObject call(McpServer &server, const QString &tool, const QJsonObject &arguments = {})
{
    const QJsonObject request{
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("id"), 1},
        {QStringLiteral("method"), QStringLiteral("tools/call")},
        {QStringLiteral("params"),
         QJsonObject{{QStringLiteral("name"), tool}, {QStringLiteral("arguments"), arguments}}}};
    return parsed(
        server.handle(QJsonDocument(request).toJson(QJsonDocument::Compact)).value_or(QByteArray()));
}

// Looks at the first content item only. A member missing anywhere along the chain gives an
// undefined value and thus an empty string, so a JSON-RPC error, which has no result, also reads
// as empty.
QString toolText(const QJsonObject &reply)
{
    return reply[u"result"][u"content"][0][u"text"].toString();
}
} // namespace

// emplace() destroys a home that is still held before it builds the next, so no row sees files
// written by another.
void TestMcpServer::init()
{
    m_home.emplace();
}

void TestMcpServer::cleanup()
{
    m_home.reset();
}

void TestMcpServer::protocol_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("line");
    // Empty: no reply at all.
    QTest::addColumn<QByteArray>("reply");

    // The inner quotes are escaped to keep the pasted text valid JSON. Left bare, they would end
    // the string early and parsed() would turn the expected reply into an empty object.
    const QByteArray gate = R"({"content":[{"type":"text","text":")" +
                            QByteArray(gateText).replace("\"", "\\\"") + R"("}],"isError":true})";

    QTest::newRow("numeric id") << true << QByteArray(R"({"jsonrpc":"2.0","id":7,"method":"ping"})")
                                << QByteArray(R"({"jsonrpc":"2.0","id":7,"result":{}})");
    QTest::newRow("text id") << true << QByteArray(R"({"jsonrpc":"2.0","id":"a-1","method":"ping"})")
                             << QByteArray(R"({"jsonrpc":"2.0","id":"a-1","result":{}})");
    // An id that is present but null still makes a request and comes back as null; only a missing
    // id makes a notification. The jsonrpc member is missing here as well and is not required.
    QTest::newRow("null id") << true << QByteArray(R"({"id":null,"method":"ping"})")
                             << QByteArray(R"({"jsonrpc":"2.0","id":null,"result":{}})");
    QTest::newRow("notification") << true << QByteArray(R"({"jsonrpc":"2.0","method":"ping"})")
                                  << QByteArray();
    // With an id this would bring error -32601; without one even the error is withheld.
    QTest::newRow("notification of an unknown method")
        << true << QByteArray(R"({"jsonrpc":"2.0","method":"no/such"})") << QByteArray();
    QTest::newRow("notification of a tool call")
        << true << QByteArray(R"({"method":"tools/call","params":{"name":"list_apps"}})") << QByteArray();
    // The id decides, not the method name: sent with an id, a notification method is answered like
    // any unsupported method.
    QTest::newRow("notification method sent with an id")
        << true << QByteArray(R"({"jsonrpc":"2.0","id":2,"method":"notifications/initialized"})")
        << QByteArray(R"({"jsonrpc":"2.0","id":2,"error":{"code":-32601,)"
                      R"("message":"Desteklenmeyen: notifications/initialized"}})");
    QTest::newRow("blank line") << true << QByteArray() << QByteArray();
    // Valid JSON, but the top level is an array, so the ping inside it goes unanswered.
    QTest::newRow("batch array") << true << QByteArray(R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])")
                                 << QByteArray();
    // The closing brace is missing. Nothing comes back, not even a parse error with a null id.
    QTest::newRow("not JSON") << true << QByteArray(R"({"id":1,"method":"ping")") << QByteArray();
    QTest::newRow("method not a text") << true << QByteArray(R"({"id":1,"method":3})") << QByteArray();
    QTest::newRow("unknown method, compared case-sensitively")
        << true << QByteArray(R"({"id":1,"method":"Ping"})")
        << QByteArray(R"({"jsonrpc":"2.0","id":1,"error":{"code":-32601,"message":"Desteklenmeyen: Ping"}})");
    // The compiler joins ZARVEL_VERSION to the raw strings on both sides, so the macro must expand
    // to a string literal.
    QTest::newRow("initialize echoes a text version")
        << true << QByteArray(R"({"id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})")
        << QByteArray(
               R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2025-06-18",)"
               R"("capabilities":{"tools":{}},"serverInfo":{"name":"zarvel","version":")" ZARVEL_VERSION
               R"("}}})");
    QTest::newRow("initialize without params")
        << true << QByteArray(R"({"id":1,"method":"initialize"})")
        << QByteArray(
               R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2024-11-05",)"
               R"("capabilities":{"tools":{}},"serverInfo":{"name":"zarvel","version":")" ZARVEL_VERSION
               R"("}}})");
    // A version given as a number is not converted. It counts as missing, so the reply carries
    // 2024-11-05 as in the row before.
    QTest::newRow("initialize with a numeric version and params not an object")
        << true << QByteArray(R"({"id":1,"method":"initialize","params":{"protocolVersion":20241105}})")
        << QByteArray(
               R"({"jsonrpc":"2.0","id":1,"result":{"protocolVersion":"2024-11-05",)"
               R"("capabilities":{"tools":{}},"serverInfo":{"name":"zarvel","version":")" ZARVEL_VERSION
               R"("}}})");
    // The same unknown name gives error -32602 when the switch is on, so getting the gate text
    // here shows which check comes first.
    QTest::newRow("switch off, checked before the tool name")
        << false << QByteArray(R"({"id":1,"method":"tools/call","params":{"name":"no_such_tool"}})")
        << QByteArray(R"({"jsonrpc":"2.0","id":1,"result":)" + gate + "}");
    QTest::newRow("switch off, known tool")
        << false << QByteArray(R"({"id":1,"method":"tools/call","params":{"name":"list_apps"}})")
        << QByteArray(R"({"jsonrpc":"2.0","id":1,"result":)" + gate + "}");
    QTest::newRow("unknown tool")
        << true << QByteArray(R"({"id":1,"method":"tools/call","params":{"name":"no_such_tool"}})")
        << QByteArray(
               R"({"jsonrpc":"2.0","id":1,"error":{"code":-32602,"message":"Bilinmeyen araç: no_such_tool"}})");
    // params is an array here, so the tool name reads as an empty text and the message ends right
    // after the colon and space.
    QTest::newRow("missing tool name") << true << QByteArray(R"({"id":1,"method":"tools/call","params":[]})")
                                       << QByteArray(R"({"jsonrpc":"2.0","id":1,"error":{"code":-32602,)"
                                                     R"("message":"Bilinmeyen araç: "}})");
    // The number 5 is treated as no arguments. The new home holds no data file, which reads as an
    // empty app list and not as an error.
    QTest::newRow("arguments not an object, no data file")
        << true << QByteArray(R"({"id":1,"method":"tools/call","params":{"name":"list_apps","arguments":5}})")
        << QByteArray(R"({"jsonrpc":"2.0","id":1,"result":{"content":[{"type":"text",)"
                      R"("text":"Takip edilen uygulama yok."}]}})");
}

void TestMcpServer::protocol()
{
    QFETCH(bool, enabled);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, reply);
    writePreferences(enabled ? R"({"mcpEnabled":true})" : R"({"mcpEnabled":false})");
    McpServer server(m_services.client());
    const auto answer = server.handle(line);
    // An empty expected reply means that handle() returns no value; a returned but empty byte
    // array would fail here.
    if (reply.isEmpty()) {
        QVERIFY2(!answer, answer ? answer->constData() : "");
        return;
    }
    QVERIFY(answer);
    // run() puts each reply on a line of its own, so a raw line feed inside one would split it in
    // two for the reader.
    QVERIFY(!answer->contains('\n'));
    QCOMPARE(parsed(*answer), parsed(reply));
}

void TestMcpServer::toolsList()
{
    // The list does not depend on the switch.
    McpServer server(m_services.client());
    const QJsonObject reply =
        parsed(server.handle(R"({"id":1,"method":"tools/list"})").value_or(QByteArray()));
    const QJsonArray tools = reply[u"result"][u"tools"].toArray();
    QStringList names;
    for (const QJsonValue &tool : tools) {
        names.append(tool[u"name"].toString());
        QVERIFY(!tool[u"description"].toString().isEmpty());
        const QJsonObject schema = tool[u"inputSchema"].toObject();
        QCOMPARE(schema[u"type"].toString(), u"object");
        QVERIFY(schema[u"required"].isArray());
        const QJsonObject properties = schema[u"properties"].toObject();
        for (const QJsonValue &property : properties) {
            // keys() returns the names sorted, so the order the server writes them in does not
            // matter, but any further member fails the check.
            QCOMPARE(property.toObject().keys(),
                     QStringList({QStringLiteral("description"), QStringLiteral("type")}));
            const QString type = property[u"type"].toString();
            QVERIFY(type == u"string" || type == u"integer");
        }
    }
    // Fixes the order as well as the names. The checks below rely on it: index 0 is list_apps, 3
    // is check_rank and 4 is top_apps_for_keyword.
    QCOMPARE(names, QStringList({u"list_apps"_s, u"list_keywords"_s, u"keyword_history"_s, u"check_rank"_s,
                                 u"top_apps_for_keyword"_s, u"app_reviews"_s, u"metadata_history"_s}));
    QCOMPARE(tools[0][u"inputSchema"].toObject(),
             parsed(R"({"type":"object","properties":{},"required":[]})"));
    // The delimiter j is needed because the descriptions contain a closing parenthesis followed by
    // a quote, which would end a plain raw string.
    QCOMPARE(tools[4][u"inputSchema"].toObject(),
             parsed(R"j({"type":"object","required":["term"],"properties":{)j"
                    R"j("term":{"type":"string","description":"Anahtar kelime"},)j"
                    R"j("country":{"type":"string","description":"Ülke kodu (varsayılan us)"},)j"
                    R"j("limit":{"type":"integer","description":"Kaç uygulama (varsayılan 20)"}}})j"));
    QCOMPARE(tools[3][u"inputSchema"][u"required"].toArray(), QJsonArray({u"term"_s, u"app"_s}));
}

// Only the JSON value true opens the gate. Texts and numbers that look like true, a missing member
// and a file that does not parse all leave it shut. An empty byte array in the first column means
// that no file is written.
void TestMcpServer::gate_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no preferences file") << QByteArray() << false;
    QTest::newRow("switch absent") << QByteArray(R"({"useICloud":true})") << false;
    QTest::newRow("false") << QByteArray(R"({"mcpEnabled":false})") << false;
    QTest::newRow("the text true") << QByteArray(R"({"mcpEnabled":"true"})") << false;
    QTest::newRow("the number 1") << QByteArray(R"({"mcpEnabled":1})") << false;
    QTest::newRow("unreadable file") << QByteArray("{mcpEnabled: true") << false;
    QTest::newRow("true") << QByteArray(R"({"mcpEnabled":true})") << true;
}

void TestMcpServer::gate()
{
    QFETCH(QByteArray, preferences);
    QFETCH(bool, enabled);
    if (!preferences.isEmpty())
        writePreferences(preferences);
    QCOMPARE(McpServer::mcpEnabled(), enabled);
    // The path does not exist, so an open gate always leads to the text for no tracked apps, and
    // the two outcomes can be told apart without a data file.
    McpServer server(m_services.client(), QStringLiteral("/nonexistent/data.json"));
    const QJsonObject reply = call(server, QStringLiteral("list_apps"));
    // A successful result has no isError member, and a missing member reads as false, so one
    // comparison covers both cases.
    QCOMPARE(reply[u"result"][u"isError"].toBool(), !enabled);
    QCOMPARE(toolText(reply),
             enabled ? QStringLiteral("Takip edilen uygulama yok.") : QString::fromUtf8(gateText));
}

// Keeps one server through three switch positions, starting with no preferences file at all. A
// server that remembered the switch from its construction or first call would fail the second or
// third comparison.
void TestMcpServer::gateIsReadOnEveryCall()
{
    McpServer server(m_services.client(), QStringLiteral("/nonexistent/data.json"));
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), QString::fromUtf8(gateText));
    writePreferences(R"({"mcpEnabled":true})");
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), u"Takip edilen uygulama yok.");
    writePreferences(R"({"mcpEnabled":false})");
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), QString::fromUtf8(gateText));
}

// The iCloud file is chosen only if useICloud is the JSON value true and the file exists; either
// one alone gives the local path.
void TestMcpServer::dataPath_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<bool>("iCloudFile");
    QTest::addColumn<bool>("iCloud");
    QTest::newRow("no preference, iCloud file") << QByteArray("{}") << true << false;
    QTest::newRow("on, iCloud file") << QByteArray(R"({"useICloud":true})") << true << true;
    QTest::newRow("on, no iCloud file") << QByteArray(R"({"useICloud":true})") << false << false;
    QTest::newRow("off, iCloud file") << QByteArray(R"({"useICloud":false})") << true << false;
    QTest::newRow("the text true, iCloud file") << QByteArray(R"({"useICloud":"true"})") << true << false;
}

// Never creates the local file, so the local path must be returned even when nothing is there.
void TestMcpServer::dataPath()
{
    QFETCH(QByteArray, preferences);
    QFETCH(bool, iCloudFile);
    QFETCH(bool, iCloud);
    writePreferences(preferences);
    if (iCloudFile)
        writeFile(iCloudDataFile(), "{}");
    QCOMPARE(McpServer::chooseDataPath(), iCloud ? iCloudDataFile() : localDataFile());
}

void TestMcpServer::dataFileIsReadOnEveryCall()
{
    writePreferences(R"({"mcpEnabled":true})");
    writeFile(localDataFile(), R"({"apps":[{"id":1,"name":"One","platform":"iphone"}]})");
    McpServer server(m_services.client());
    // The first app has no seller, so its line ends with a bare separator and a space.
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), u"1 · One · iphone · ");
    writeFile(localDataFile(), R"({"apps":[{"id":2,"name":"Two","platform":"mac","seller":"S"}]})");
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), u"2 · Two · mac · S");
    QVERIFY(QFile::remove(localDataFile()));
    QCOMPARE(toolText(call(server, QStringLiteral("list_apps"))), u"Takip edilen uygulama yok.");
}

void TestMcpServer::loop()
{
    writePreferences(R"({"mcpEnabled":true})");
    writeFile(localDataFile(), R"({"apps":[{"id":1,"name":"One"},{"id":2,"name":"Two"}]})");
    QTemporaryFile input;
    QTemporaryFile output;
    QVERIFY(input.open() && output.open());
    // Five lines that must give three replies: the blank line and the notification stay silent.
    // The first ends in a carriage return and line feed, and the last has no line end, so input
    // that stops without one must still be answered.
    input.write("{\"id\":1,\"method\":\"ping\"}\r\n"
                "\n"
                "{\"method\":\"notifications/initialized\"}\n"
                "{\"id\":2,\"method\":\"tools/call\",\"params\":{\"name\":\"list_apps\"}}\n"
                "{\"id\":3,\"method\":\"ping\"}");
    // run() reads from the raw descriptor, so the bytes buffered in QFile must be written out and
    // the position moved back to the start first.
    input.flush();
    input.seek(0);

    McpServer server(m_services.client());
    QCOMPARE(server.run(input.handle(), output.handle()), 0);

    output.seek(0);
    const QList<QByteArray> lines = output.readAll().split('\n');
    // Three replies that each end in a line feed split into four parts, the last of them empty.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last(), QByteArray());
    QCOMPARE(parsed(lines[0])[u"id"].toInt(), 1);
    // The two apps are separated by a line feed in the text, yet the reply still takes one output
    // line, because JSON escapes it.
    QCOMPARE(toolText(parsed(lines[1])), u"1 · One ·  · \n2 · Two ·  · ");
    QCOMPARE(parsed(lines[2])[u"id"].toInt(), 3);
}

// A request over the line cap is skipped unanswered, though it parses, and the next is answered.
void TestMcpServer::overlongLineIsSkipped()
{
    // Builds a ping of exactly size bytes, not counting the line feed. For id 3 and size 100 the
    // opening part takes 31 bytes and the closing quote and brace 2, which leaves 67 for the
    // padding.
    const auto ping = [](int id, qsizetype size) -> QByteArray {
        QByteArray line = R"({"id":)" + QByteArray::number(id) + R"(,"method":"ping","pad":")";
        return line + QByteArray(size - line.size() - 2, 'x') + "\"}\n";
    };
    QTemporaryFile input;
    QTemporaryFile output;
    QVERIFY(input.open() && output.open());
    // The first line is exactly at the cap and must pass; the second is one byte longer and must
    // not. The short third shows that reading picks up again at the right line start.
    input.write(ping(1, LineReader::defaultMaxLine) + ping(2, LineReader::defaultMaxLine + 1) + ping(3, 100));
    input.flush();
    input.seek(0);

    McpServer server(m_services.client());
    QCOMPARE(server.run(input.handle(), output.handle()), 0);

    output.seek(0);
    const QList<QByteArray> lines = output.readAll().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(parsed(lines[0])[u"id"].toInt(), 1);
    QCOMPARE(parsed(lines[1])[u"id"].toInt(), 3);
}

void TestMcpServer::program()
{
    writePreferences(R"({"mcpEnabled":true})");
    // A data file that does not parse must read as no apps, without a crash, an error reply or a
    // word on standard error.
    writeFile(localDataFile(), "[not a data file");
    QProcess process;
    process.start(QStringLiteral(ZARVEL_MCP_PATH), {});
    QVERIFY(process.waitForStarted());
    process.write(
        "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"list_apps\"}}\n"
        "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/cancelled\"}\n");
    // Ends the program's input, which is what makes it leave its loop; without this the wait below
    // would run into its timeout.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    const QByteArray out = process.readAllStandardOutput();
    QVERIFY(out.endsWith('\n'));
    // One line feed for two messages: the tool call is answered and the notification is not.
    QCOMPARE(out.count('\n'), 1);
    // This text also shows that the child process found the preferences in the temporary home,
    // since a shut gate would have answered with gateText.
    QCOMPARE(toolText(parsed(out)), u"Takip edilen uygulama yok.");
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMcpServer)
#include "tst_mcp_server.moc"
