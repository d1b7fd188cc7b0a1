#pragma once

#include <QString>

// Links zarvel-mcp to the user's Claude clients: the Claude Desktop configuration entry "zarvel" and
// the command that registers the server with Claude Code.
namespace Zarvel::MCPBridge {

enum class DesktopState {
    // No Claude Desktop folder.
    notInstalled,
    // The folder exists, the configuration has no usable "zarvel" entry.
    notConnected,
    // The entry starts this program's server.
    connected,
    // The entry names another path, or none: the program moved since it connected.
    outdatedPath,
};

// The preference that lets zarvel-mcp answer with the user's data.
inline constexpr auto enabledKey = "mcpEnabled";

// zarvel-mcp beside this program's executable.
QString serverPath();
// Claude Desktop's configuration file.
QString desktopConfig();
// "claude mcp add …" with the server path as one single-quoted shell word, so the pasted command
// runs this path and nothing else.
QString claudeCodeCommand();
QString claudeCodeCommand(const QString &serverPath);

// Never fails: a missing or unreadable file counts as an empty configuration.
DesktopState desktopState();
// Adds (true) or removes (false) the "zarvel" entry; every other byte of the file stays as it was, and
// a file that would not change is not written. Throws Error when the file holds something other than
// a JSON object (it is then left as it is) or cannot be written.
void setDesktop(bool connected);

} // namespace Zarvel::MCPBridge
