#include "mcp_server.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {
// Standard error belongs to the client; the server says nothing there.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropMessage);
    QCoreApplication app(argc, argv);
    Zarvel::McpServer server;
    return server.run(STDIN_FILENO, STDOUT_FILENO);
}
