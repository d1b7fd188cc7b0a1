#pragma once

#include "mcp_json.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Zarvel {

// The data file as the server reads it: generic JSON, parsed once per tool call.
class McpData
{
public:
    // Missing, unreadable or not a JSON object: empty data.
    static McpData load(const QString &path);
    static McpData fromJson(std::string_view json);

    std::vector<McpJson::Object> apps() const;
    std::vector<McpJson::Object> keywords() const;
    // The app's metadata snapshots, oldest first.
    std::vector<McpJson::Object> snapshots(qint64 appId) const;

    // The stored name of the first app with this id, else the id in decimal.
    QString appName(qint64 id) const;
    // The app id a tool argument means: an integer, a text of digits, or part of a tracked app's name.
    std::optional<qint64> resolveApp(const QJsonValue &value) const;

private:
    static McpData parse(const simdjson::padded_string &json);
    std::vector<McpJson::Object> topLevelObjects(std::string_view key) const;

    std::unique_ptr<simdjson::dom::parser> m_parser;
    std::optional<McpJson::Object> m_root;
};

} // namespace Zarvel
