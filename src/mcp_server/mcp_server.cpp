/*
 * Answers JSON-RPC requests read line by line from one descriptor and writes the replies to
 * another. run() takes lines from a LineReader and serve() passes each to handle(), which parses
 * it, lets dispatch() build the result or error, and adds the envelope. Tool calls go on to
 * callTool(), which reads the user's switch before anything else is done. Each request is finished
 * before the next line is read, so the tools and the store client need no locking here.
 */
#include "mcp_server.h"

#include "core/paths.h"
#include "core/preferences.h"
#include "line_reader.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <unistd.h>

namespace Zarvel {

namespace {
constexpr auto defaultProtocolVersion = "2024-11-05";
constexpr int methodNotFound = -32601;
constexpr int invalidParams = -32602;

Preferences appPreferences()
{
    // A new object for each call, so that a setting changed while the server runs is seen.
    return Preferences(Paths::preferencesFile(QString::fromLatin1(Paths::preferencesDomain)));
}

QString version()
{
    const QString version = QStringLiteral(ZARVEL_VERSION);
    return version.isEmpty() ? QStringLiteral("dev") : version;
}

// This and error() build just the part that differs between replies; handle() adds "jsonrpc" and
// "id" to either.
QJsonObject result(const QJsonValue &value)
{
    return {{QStringLiteral("result"), value}};
}

QJsonObject error(int code, const QString &message)
{
    return {{QStringLiteral("error"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}}};
}

QJsonObject textContent(const QString &text)
{
    // The protocol expects a list of content blocks, so even a single text is wrapped in an array.
    return {
        {QStringLiteral("content"), QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                                           {QStringLiteral("text"), text}}}}};
}

// Unbuffered, so the client has each reply as soon as it is written.
void writeAll(int fd, const QByteArray &bytes)
{
    // write() may take fewer bytes than offered: if 6 of 10 go out, the next round offers the
    // remaining 4 from offset 6.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // With SIGPIPE ignored in main(), a closed output shows up here as an error. The rest of
        // the reply is given up, and the server goes on until its input ends.
        if (n <= 0)
            return;
        done += n;
    }
}
} // namespace

McpServer::McpServer(Http::Client &http, QString dataPath)
    : m_dataPath(std::move(dataPath)), m_tools(McpTools::make()), m_store(http)
{
}

// Runs as the default argument of the constructor, so the choice holds for the life of the server.
// Changing the setting or creating the iCloud file later does not move a running server.
QString McpServer::chooseDataPath()
{
    const QString iCloud = Paths::iCloudDataDir() + u'/' + QString::fromLatin1(Paths::dataFileName);
    // The comparison holds for a JSON true alone; a text "true" or a number 1 counts as off.
    if (appPreferences().value(QStringLiteral("useICloud")) == QJsonValue(true) && QFileInfo::exists(iCloud))
        return iCloud;
    return Paths::localDataDir() + u'/' + QString::fromLatin1(Paths::dataFileName);
}

bool McpServer::mcpEnabled()
{
    return appPreferences().value(QStringLiteral("mcpEnabled")) == QJsonValue(true);
}

std::optional<QByteArray> McpServer::handle(const QByteArray &line)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject message = document.object();
    const QJsonValue method = message.value(QStringLiteral("method"));
    // Without an id the message is a notification, and notifications are never answered.
    if (!method.isString() || !message.contains(QStringLiteral("id")))
        return std::nullopt;

    // Missing or mistyped params turn into an empty object here, so the methods below can look up
    // members without checking first.
    QJsonObject reply = dispatch(method.toString(), message.value(QStringLiteral("params")).toObject());
    reply.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    // The id goes back exactly as it came, number or text, because the client matches replies by
    // it. An id of null is present too, so such a message is answered.
    reply.insert(QStringLiteral("id"), message.value(QStringLiteral("id")));
    // The compact form has no line breaks, and those inside texts are escaped, so the reply stays
    // on one line as the framing requires.
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QJsonObject McpServer::dispatch(const QString &method, const QJsonObject &params)
{
    if (method == u"initialize") {
        const QJsonValue requested = params.value(QStringLiteral("protocolVersion"));
        // The client's own protocol version is echoed back; the default steps in when it is
        // missing or not a text.
        return result(QJsonObject{
            {QStringLiteral("protocolVersion"),
             requested.isString() ? requested.toString() : QString::fromLatin1(defaultProtocolVersion)},
            {QStringLiteral("capabilities"), QJsonObject{{QStringLiteral("tools"), QJsonObject()}}},
            {QStringLiteral("serverInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("zarvel")},
                                                       {QStringLiteral("version"), version()}}},
        });
    }
    if (method == u"tools/list") {
        QJsonArray tools;
        for (const Tool &tool : m_tools) {
            tools.append(QJsonObject{
                {QStringLiteral("name"), tool.name},
                {QStringLiteral("description"), tool.desc},
                {QStringLiteral("inputSchema"),
                 QJsonObject{{QStringLiteral("type"), QStringLiteral("object")},
                             {QStringLiteral("properties"), tool.props},
                             {QStringLiteral("required"), tool.required}}},
            });
        }
        return result(QJsonObject{{QStringLiteral("tools"), tools}});
    }
    if (method == u"tools/call")
        return callTool(params);
    if (method == u"ping")
        return result(QJsonObject());
    // Reached only by requests with an id, since handle() has already dropped notifications; an
    // unknown notification therefore causes no error reply.
    return error(methodNotFound, QStringLiteral("Desteklenmeyen: ") + method);
}

QJsonObject McpServer::callTool(const QJsonObject &params)
{
    // A missing name reads as an empty text and is looked up like any other.
    const QString name = params.value(QStringLiteral("name")).toString();
    // The switch is checked before the name, so a closed server tells nothing about its tools.
    if (!mcpEnabled()) {
        // The refusal is a normal result marked isError, not a JSON-RPC error, so its text arrives
        // the way a tool's output does. The switch is read for each call, so turning it on works
        // without a restart.
        QJsonObject gate = textContent(
            QStringLiteral("Claude erişimi kapalı. Zarvel › Ayarlar › Entegrasyonlar › \"Claude verilerimi "
                           "okuyabilir\" seçeneğini aç."));
        gate.insert(QStringLiteral("isError"), true);
        return result(gate);
    }
    const auto tool =
        std::find_if(m_tools.cbegin(), m_tools.cend(), [&](const Tool &t) { return t.name == name; });
    if (tool == m_tools.cend())
        return error(invalidParams, QStringLiteral("Bilinmeyen araç: ") + name);
    // Each call gets its own ToolCall, while the store client is shared by all calls of this
    // server.
    ToolCall call(m_dataPath, m_store, params.value(QStringLiteral("arguments")).toObject());
    return result(textContent(tool->run(call)));
}

int McpServer::run(int input, int output)
{
    // An overlong line is skipped unanswered, as a line that does not parse.
    LineReader lines(input);
    while (std::optional<QByteArray> line = lines.next())
        serve(std::move(*line), output);
    // Also reached after a read error, which LineReader reports as the end of the input.
    return 0;
}

void McpServer::serve(QByteArray line, int output)
{
    // LineReader strips the line feed but leaves a carriage return before it, so lines ending in
    // both are trimmed here.
    if (line.endsWith('\r'))
        line.chop(1);
    // The line feed ends the message for the client; a line without a reply writes nothing at all,
    // not even an empty line.
    if (const auto reply = handle(line))
        writeAll(output, *reply + '\n');
}

} // namespace Zarvel
