#pragma once

#include "mcp_tools.h"
#include "store_client.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace Zarvel {

// A Model Context Protocol server: JSON-RPC 2.0, one message per line, one request at a time.
class McpServer
{
public:
    // Asks the store through `http`, which outlives it.
    explicit McpServer(Http::Client &http, QString dataPath = chooseDataPath());

    // The local data file, or the iCloud Drive one when "useICloud" is on and that file exists.
    static QString chooseDataPath();
    // The user's switch, read afresh from disk.
    static bool mcpEnabled();

    QString dataPath() const { return m_dataPath; }
    StoreClient &store() { return m_store; }

    // The reply to one line (its line end removed), or nothing for lines that get no reply.
    std::optional<QByteArray> handle(const QByteArray &line);
    // Answers the lines of `input` on `output` until `input` ends; the exit status.
    int run(int input, int output);

private:
    QJsonObject dispatch(const QString &method, const QJsonObject &params);
    QJsonObject callTool(const QJsonObject &params);
    void serve(QByteArray line, int output);

    QString m_dataPath;
    QList<Tool> m_tools;
    StoreClient m_store;
};

} // namespace Zarvel
