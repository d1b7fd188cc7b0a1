#include "mcp_bridge.h"

#include "core/error.h"
#include "core/l10n.h"
#include "core/paths.h"
#include "json_edit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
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

// The object member `name` of `object` (the last of that name); nothing when it is missing or no object.
std::optional<JsonEdit::Object> memberObject(const QByteArray &text, const JsonEdit::Object &object,
                                             const char *name)
{
    const qsizetype index = JsonEdit::lastMember(object, latin(name));
    if (index < 0)
        return std::nullopt;
    return JsonEdit::objectAt(text, object.members[index].value);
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
    // In single quotes a shell expands nothing, "!" included; a quote inside ends the quoted part,
    // adds itself escaped and opens a new one.
    QString quoted = serverPath;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return QStringLiteral("claude mcp add zarvel --scope user -- '") + quoted + u'\'';
}

DesktopState desktopState()
{
    const QString path = desktopConfig();
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return DesktopState::notInstalled;
    // Read as setDesktop() reads it, so the row shows what pressing its button would change.
    QFile file(path);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const std::optional<JsonEdit::Object> top = JsonEdit::topObject(text);
    const std::optional<JsonEdit::Object> servers = top ? memberObject(text, *top, serversKey) : std::nullopt;
    const std::optional<JsonEdit::Object> entry =
        servers ? memberObject(text, *servers, entryKey) : std::nullopt;
    if (!entry)
        return DesktopState::notConnected;
    const qsizetype command = JsonEdit::lastMember(*entry, QStringLiteral("command"));
    const std::optional<QString> commandText =
        command < 0 ? std::nullopt : JsonEdit::stringAt(text, entry->members[command].value);
    return commandText == serverPath() ? DesktopState::connected : DesktopState::outdatedPath;
}

void setDesktop(bool connected)
{
    const QString path = desktopConfig();
    QByteArray before;
    QFile current(path);
    const bool unreadable = current.exists() && !current.open(QIODevice::ReadOnly);
    if (current.isOpen())
        before = current.readAll();
    // A new or blank file starts as an empty object.
    QByteArray text = before.trimmed().isEmpty() ? QByteArrayLiteral("{\n}\n") : before;
    const std::optional<JsonEdit::Object> top = JsonEdit::topObject(text);
    if (unreadable || !top)
        throw Error(
            tx("Claude Desktop ayar dosyası okunamadı ya da JSON nesnesi değil; dosyaya dokunulmadı."));

    // Only our own entry changes, in the text itself: the client's other settings stay byte for byte.
    const QString entryName = latin(entryKey);
    const QJsonObject entry{{QStringLiteral("command"), serverPath()},
                            {QStringLiteral("args"), QJsonArray()}};
    const std::optional<JsonEdit::Object> serverList = memberObject(text, *top, serversKey);
    if (!serverList) {
        // Missing or not an object: without our entry there is nothing to remove.
        if (!connected)
            return;
        text = JsonEdit::setMember(text, *top, latin(serversKey), QJsonObject{{entryName, entry}});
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
    if (text == before)
        return;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(fill(tx("Claude Desktop ayar dosyası yazılamadı: %@"), file.errorString()));
}

} // namespace Zarvel::MCPBridge
