// Times one list_keywords call of zarvel-mcp (one process start, one request) on the heavy data file,
// next to a plain simdjson parse of the same file in memory with a reused parser. The target is within
// three times that parse. A parse with a fresh parser, reading the file too, is shown beside it.
//
// Before that, the server's loop reads one overlong line and then a ping, at growing sizes: the reading
// is linear when the cost per MB stays flat, and the line is never held when the peak memory does.
#include "core/data_file.h"
#include "core/http.h"
#include "heavy_data.h"
#include "mcp_server/mcp_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <simdjson.h>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

using namespace Zarvel;

namespace {
constexpr int runs = 7;
constexpr double target = 3.0;
constexpr auto request = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_keywords"}})"
                         "\n";

constexpr auto ping = R"({"jsonrpc":"2.0","id":2,"method":"ping"})"
                      "\n";
constexpr qint64 lineSizesMB[] = {32, 128, 512};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The parser's memory is already there: only the parse itself counts.
double reusedParseMs(simdjson::dom::parser &parser, const simdjson::padded_string &json)
{
    QElapsedTimer timer;
    timer.start();
    simdjson::dom::element root;
    if (parser.parse(json).get(root))
        qFatal("the heavy data file does not parse");
    return double(timer.nsecsElapsed()) / 1e6;
}

// Reading the file and the parser's first use of its memory count too.
double rawParseMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    simdjson::padded_string json;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (simdjson::padded_string::load(QFile::encodeName(path).toStdString()).get(json) ||
        parser.parse(json).get(root))
        qFatal("the heavy data file does not parse");
    return double(timer.nsecsElapsed()) / 1e6;
}

// The server's loop on `input` (one overlong line, then a ping): it must answer the ping alone.
double serveMs(Zarvel::McpServer &server, const QString &input)
{
    QFile in(input);
    QTemporaryFile out;
    if (!in.open(QIODevice::ReadOnly) || !out.open())
        qFatal("cannot open the benchmark files");
    QElapsedTimer timer;
    timer.start();
    server.run(in.handle(), out.handle());
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    out.seek(0);
    const QByteArray reply = out.readAll();
    if (!reply.contains(R"("id":2)") || reply.count('\n') != 1)
        qFatal("unexpected reply: %s", reply.left(200).constData());
    return ms;
}

double peakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Runs first, from small to large, so that the peak memory is the loop's own.
void benchLongLines(const QString &dir)
{
    Http::Client http;
    McpServer server(http, dir + QStringLiteral("/none.json"));
    const double before = peakMB();
    QList<double> msPerMB;
    for (const qint64 sizeMB : lineSizesMB) {
        const QString input = dir + QStringLiteral("/long.jsonl");
        {
            QFile file(input);
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the benchmark files");
            const QByteArray block(1024 * 1024, 'x');
            file.write(R"({"jsonrpc":"2.0","id":1,"method":"ping","pad":")");
            for (qint64 i = 0; i < sizeMB; ++i)
                file.write(block);
            file.write("\"}\n");
            file.write(ping);
        }
        serveMs(server, input);
        QList<double> times;
        for (int i = 0; i < runs; ++i)
            times.append(serveMs(server, input));
        const double ms = median(times);
        msPerMB.append(ms / double(sizeMB));
        std::printf("one line of %4lld MB, then a ping: %8.1f ms (median of %d), %.3f ms per MB; peak memory "
                    "+%.1f MB\n",
                    static_cast<long long>(sizeMB), ms, runs, msPerMB.last(), peakMB() - before);
        QFile::remove(input);
    }
    // Linear reading keeps the cost per MB flat as the line grows.
    std::printf("cost per MB, largest line over smallest: %.2f\n", msPerMB.last() / msPerMB.first());
}

double listKeywordsMs(const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(ZARVEL_MCP_PATH), {});
    process.write(request);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1))
        qFatal("zarvel-mcp did not finish");
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const QByteArray reply = process.readAllStandardOutput();
    if (!reply.contains("uygulama | kelime") || reply.count('\n') != 1)
        qFatal("unexpected reply: %s", reply.left(200).constData());
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    benchLongLines(home.path());

    const QString dataHome = home.path() + QStringLiteral("/.local/share");
    const QString configHome = home.path() + QStringLiteral("/.config");
    const QString dataFile = dataHome + QStringLiteral("/Zarvel/data.json");
    if (!writeFile(dataFile, DataFile::encode(Bench::heavyData())) ||
        !writeFile(configHome + QStringLiteral("/com.tarnwick.zarvel.json"), R"({"mcpEnabled":true})"))
        qFatal("cannot write the benchmark files");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);

    simdjson::padded_string json;
    if (simdjson::padded_string::load(QFile::encodeName(dataFile).toStdString()).get(json))
        qFatal("cannot read the heavy data file");
    simdjson::dom::parser parser;
    // One unmeasured round of each, so all start from a warm page cache and the parser has its memory.
    reusedParseMs(parser, json);
    rawParseMs(dataFile);
    listKeywordsMs(environment);
    QList<double> parse, raw, call;
    for (int i = 0; i < runs; ++i) {
        parse.append(reusedParseMs(parser, json));
        raw.append(rawParseMs(dataFile));
        call.append(listKeywordsMs(environment));
    }

    const double parseMs = median(parse);
    const double callMs = median(call);
    const double ratio = callMs / parseMs;
    std::printf("heavy data file: %.1f MB\n", double(QFileInfo(dataFile).size()) / 1e6);
    std::printf("simdjson parse, parser reused: %8.1f ms (median of %d)\n", parseMs, runs);
    std::printf("simdjson read and fresh parse: %8.1f ms (median of %d)\n", median(raw), runs);
    std::printf("zarvel-mcp list_keywords:      %8.1f ms (median of %d; process start, one request)\n",
                callMs, runs);
    std::printf("ratio %.2f, target within %.0fx: %s\n", ratio, target, ratio <= target ? "met" : "missed");
    return 0;
}
