#pragma once

#include "mcp_json.h"

#include <QFile>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarvel {

class JsonSplitter;

// The data file as the server reads it: generic JSON, read once per tool call. All of it is checked, a piece
// at a time, but only what the tools use is kept parsed: the apps, and a keyword or an app's snapshots
// while a tool looks at them, read again from the open file. So memory follows the largest piece, not the
// file.
class McpData
{
public:
    // Missing, unreadable or not a JSON object: empty data.
    static McpData load(const QString &path);
    static McpData fromJson(std::string_view json);

    std::vector<McpJson::Object> apps() const;
    // Calls `visit` with each keyword in stored order; with none unless they are all objects. A keyword
    // lives only during its call.
    void forEachKeyword(const std::function<void(McpJson::Object)> &visit) const;
    // The app's metadata snapshots, oldest first; they live until the next call.
    std::vector<McpJson::Object> snapshots(qint64 appId) const;

    // The stored name of the first app with this id, else the id in decimal.
    QString appName(qint64 id) const;
    // The app id a tool argument means: an integer, a text of digits, or part of a tracked app's name.
    std::optional<qint64> resolveApp(const QJsonValue &value) const;

private:
    // Where a piece stands in the text.
    struct Span
    {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    McpData() = default;
    void index(JsonSplitter &split);
    // The piece parsed; it lives until the next one is.
    std::optional<McpJson::Element> parsed(Span span) const;

    // The open file, or the text given in memory.
    std::unique_ptr<QFile> m_file;
    simdjson::padded_string m_copy;
    std::unique_ptr<simdjson::dom::parser> m_appsParser = std::make_unique<simdjson::dom::parser>();
    std::unique_ptr<simdjson::dom::parser> m_pieceParser = std::make_unique<simdjson::dom::parser>();
    mutable std::string m_piece;
    std::vector<McpJson::Object> m_apps;
    // Each keyword, when "keywords" is an array of objects.
    std::vector<Span> m_keywords;
    // The members of "snapshots" when it is an object, their names unescaped.
    std::vector<std::pair<std::string, Span>> m_snapshots;
};

} // namespace Zarvel
