#include "mcp_bridge.h"

#include "core/error.h"
#include "core/l10n.h"
#include "core/paths.h"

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
    std::optional<QJsonObject> config = readConfig(path);
    if (!config)
        throw Error(
            tx("Claude Desktop ayar dosyası okunamadı ya da JSON nesnesi değil; dosyaya dokunulmadı."));
    QJsonObject servers = config->value(latin(serversKey)).toObject();
    if (connected)
        servers.insert(latin(entryKey), QJsonObject{{QStringLiteral("command"), serverPath()},
                                                    {QStringLiteral("args"), QJsonArray()}});
    else
        servers.remove(latin(entryKey));
    config->insert(latin(serversKey), servers);

    // Qt writes object keys sorted and leaves "/" unescaped.
    const QByteArray text = QJsonDocument(*config).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw Error(fill(tx("Claude Desktop ayar dosyası yazılamadı: %@"), file.errorString()));
}

} // namespace Zarvel::MCPBridge
