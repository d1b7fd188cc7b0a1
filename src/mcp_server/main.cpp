#include "mcp_server.h"

#include "core/http.h"

#include <QCoreApplication>

#include <clocale>
#include <csignal>
#include <unistd.h>

namespace {
// Standard error belongs to the client; the server says nothing there.
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(dropMessage);
    // A client that closes our output early must not kill the server mid-write.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    // Qt takes the system's locale for C formatting; printed figures keep the point as their
    // decimal sign whatever the system's language.
    std::setlocale(LC_NUMERIC, "C");
    Zarvel::Http::Client http(Zarvel::Http::hostsFromEnvironment(),
                              Zarvel::Http::certificatesFromEnvironment());
    Zarvel::McpServer server(http);
    return server.run(STDIN_FILENO, STDOUT_FILENO);
}
