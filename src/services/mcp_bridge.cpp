#include "mcp_bridge.h"

#include "core/error.h"
#include "core/l10n.h"
#include "core/paths.h"
#include "json_edit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

namespace Zarvel::MCPBridge {

namespace {

constexpr auto serversKey = "mcpServers";
constexpr auto entryKey = "zarvel";

QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// The file's object; nothing when it exists but holds anything else, which must not be replaced.
std::optional<QJsonObject> readConfig(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

QString serverPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/zarvel-mcp");
}

QString desktopConfig()
{
    // Read anew each time: the configuration folder follows XDG_CONFIG_HOME.
    return Paths::configDir() + QStringLiteral("/Claude/claude_desktop_config.json");
}

QString claudeCodeCommand()
{
    return claudeCodeCommand(serverPath());
}

QString claudeCodeCommand(const QString &serverPath)
{
    QString quoted;
    for (const QChar c : serverPath) {
        if (c == u'"' || c == u'$' || c == u'`' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return QStringLiteral("claude mcp add zarvel --scope user -- \"") + quoted + u'"';
}

DesktopState desktopState()
{
    const QString path = desktopConfig();
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return DesktopState::notInstalled;
    const QJsonObject config = readConfig(path).value_or(QJsonObject());
    const QJsonValue servers = config.value(latin(serversKey));
    const QJsonValue entry = servers.toObject().value(latin(entryKey));
    if (!servers.isObject() || !entry.isObject())
        return DesktopState::notConnected;
    const QJsonValue command = entry.toObject().value(QStringLiteral("command"));
    return command.isString() && command.toString() == serverPath() ? DesktopState::connected
                                                                    : DesktopState::outdatedPath;
}

void setDesktop(bool connected)
{
    const QString path = desktopConfig();
    QByteArray text;
    QFile current(path);
    const bool unreadable = current.exists() && !current.open(QIODevice::ReadOnly);
    if (current.isOpen())
        text = current.readAll();
    // A new or blank file starts as an empty object.
    if (!unreadable && text.trimmed().isEmpty())
        text = QByteArrayLiteral("{\n}\n");
    const std::optional<JsonEdit::Object> top = JsonEdit::topObject(text);
    if (unreadable || !top)
        throw Error(
            tx("Claude Desktop ayar dosyası okunamadı ya da JSON nesnesi değil; dosyaya dokunulmadı."));

    // Only our own entry changes, in the text itself: the client's other settings stay byte for byte.
    const QString serversName = latin(serversKey);
    const QString entryName = latin(entryKey);
    const QJsonObject entry{{QStringLiteral("command"), serverPath()},
                            {QStringLiteral("args"), QJsonArray()}};
    const qsizetype servers = JsonEdit::lastMember(*top, serversName);
    const std::optional<JsonEdit::Object> serverList =
        servers < 0 ? std::nullopt : JsonEdit::objectAt(text, top->members[servers].value);
    if (!serverList) {
        // Missing or not an object: an object in its place, holding at most our entry.
        const QJsonObject fresh = connected ? QJsonObject{{entryName, entry}} : QJsonObject();
        text = JsonEdit::setMember(text, *top, serversName, fresh);
    } else if (connected) {
        text = JsonEdit::setMember(text, *serverList, entryName, entry);
    } else {
        // Every entry of our name goes: a reader would take an earlier one that stayed.
        const qsizetype at = serverList->open;
        for (std::optional<JsonEdit::Object> list = serverList; list; list = JsonEdit::objectAt(text, at)) {
            const qsizetype index = JsonEdit::lastMember(*list, entryName);
            if (index < 0)
                break;
            text = JsonEdit::removeMember(text, *list, index);
        }
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(fill(tx("Claude Desktop ayar dosyası yazılamadı: %@"), file.errorString()));
}

} // namespace Zarvel::MCPBridge
