// Times the data file codec against a plain simdjson parse of the same heavy file. The target: decoding
// within three times a parse with a reused parser, whose memory is already there.
#include "heavy_data.h"

#include "core/data_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <simdjson.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

using namespace Zarvel;

namespace {
// The table header in main() spells out "best of 5", so a change here needs that text changed too.
constexpr int runs = 5;
constexpr double target = 3.0;
constexpr double megabyte = 1e6;

// The best of a few runs: the others only add noise from the rest of the machine. What a run returns is
// freed after its clock stops.
template <typename Work> double bestSeconds(Work work)
{
    // Starts above what a run could take, in seconds, so the first run replaces it.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
        // Work must return something that tests as true on success. A failed run stops the program
        // instead of passing off its short time as the best.
        if (!result)
            std::abort();
    }
    return best;
}

// The last column divides by parseSeconds, so above 1 means slower than that parse. With 100e6
// bytes, 0.2 s and a parse of 0.1 s, it prints 200.0 ms, 500 MB/s and 2.00x.
void report(const char *what, double seconds, double bytes, double parseSeconds)
{
    std::printf("%-26s %9.1f ms %8.0f MB/s %8.2fx\n", what, seconds * 1000, bytes / megabyte / seconds,
                seconds / parseSeconds);
}
} // namespace

int main()
{
    const AppData data = Bench::heavyData();
    const QByteArray encoded = DataFile::encode(data);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size())
        return 1;
    // Flushes the buffered bytes, since simdjson opens the same path on its own below.
    file.close();

    simdjson::padded_string json;
    if (simdjson::padded_string::load(QFile::encodeName(path).toStdString()).get(json))
        return 1;
    const double bytes = double(json.size());
    qsizetype points = 0;
    for (const TrackedKeyword &keyword : data.keywords)
        points += keyword.history.size();
    std::printf("Data file: %.1f MB (%lld apps, %lld keywords, %lld rank points, %lld top-ten keys)\n",
                bytes / megabyte, qint64(data.apps.size()), qint64(data.keywords.size()), qint64(points),
                qint64(data.top10->size()));

    // A new parser in each run puts the allocation of its memory inside the measured time.
    const double parse = bestSeconds([&] {
        auto parser = std::make_unique<simdjson::dom::parser>();
        simdjson::dom::element root;
        return parser->parse(json).get(root) ? nullptr : std::move(parser);
    });
    // The first run still allocates; the later ones find the memory in place, and taking the best
    // leaves that first run out.
    simdjson::dom::parser reused;
    const double parseReused = bestSeconds([&] {
        simdjson::dom::element root;
        return reused.parse(json).get(root) == simdjson::SUCCESS;
    });
    const double decode = bestSeconds([&] { return DataFile::decode(std::string_view(json)); });
    // An empty encoding becomes nullopt, which bestSeconds() takes as a failure.
    const double encode = bestSeconds([&] {
        QByteArray text = DataFile::encode(data);
        return text.isEmpty() ? std::nullopt : std::optional(std::move(text));
    });
    const double read = bestSeconds([&] { return DataFile::read(path).data; });

    std::printf("%-26s %12s %13s %9s\n", "", "best of 5", "speed", "vs parse");
    report("simdjson DOM parse", parse, bytes, parse);
    report("same, parser reused", parseReused, bytes, parse);
    report("DataFile::decode", decode, bytes, parse);
    report("DataFile::encode", encode, bytes, parse);
    report("DataFile::read (with load)", read, bytes, parse);
    // Divides by the reused parser's time, while the table divides by the fresh parser's, so this
    // differs from the decode row. A missed target leaves the exit code at 0.
    const double ratio = decode / parseReused;
    std::printf("decode against the reused parser's parse: ratio %.2f, target within %.0fx: %s\n", ratio,
                target, ratio <= target ? "met" : "missed");

    // Checks both directions: decoding gives back equal data, and encoding the same data again
    // gives the same bytes.
    if (DataFile::decode(std::string_view(json)) != data || DataFile::encode(data) != encoded) {
        std::printf("The round trip changed the data.\n");
        return 1;
    }
    return 0;
}
