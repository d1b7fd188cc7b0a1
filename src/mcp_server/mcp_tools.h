#pragma once

#include "mcp_data.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Zarvel {

class StoreClient;

// What one tool call works with. The data file is read on first use and then kept for the
// rest of the call, so a call sees one consistent save.
class ToolCall
{
public:
    ToolCall(QString dataPath, StoreClient &store, QJsonObject arguments);

    const McpData &data();
    StoreClient &store() { return m_store; }

    QJsonValue argument(const QString &name) const { return m_arguments.value(name); }
    // A text argument, or the fallback when it is absent or not a text.
    QString text(const QString &name, const QString &fallback = {}) const;

private:
    QString m_dataPath;
    StoreClient &m_store;
    QJsonObject m_arguments;
    std::optional<McpData> m_data;
};

struct Tool
{
    QString name;
    QString desc;
    // Property name to {"type", "description"}.
    QJsonObject props;
    QJsonArray required;
    QString (*run)(ToolCall &call);
};

namespace McpTools {

// The seven tools in the order they are listed and searched.
QList<Tool> make();

QString listApps(ToolCall &call);
QString listKeywords(ToolCall &call);
QString keywordHistory(ToolCall &call);
QString checkRank(ToolCall &call);
QString topAppsForKeyword(ToolCall &call);
QString appReviews(ToolCall &call);
QString metadataHistory(ToolCall &call);

} // namespace McpTools

} // namespace Zarvel
