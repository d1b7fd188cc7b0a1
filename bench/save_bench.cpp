// Times what a save costs the interface thread on the heavy data file: Store::save() hands the data to a
// worker that encodes and writes it. Measured on the thread that calls save(), with no views attached (what
// the views do on changed() is theirs): one save, and ten changes each followed by a save while the worker
// is still busy, as adding ten starter keywords does. Next to it, in the same run, the encoding and the
// atomic write that a save used to do on that thread. The target is one frame, 16 ms.
#include "heavy_data.h"

#include "core/data_file.h"
#include "core/data_file_writer.h"
#include "core/store.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <cstdio>

using namespace Zarvel;

namespace {
constexpr int runs = 5;
constexpr int changes = 10;
constexpr double frameMs = 16;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

TrackedKeyword starterKeyword(qint64 appId, int n)
{
    TrackedKeyword keyword;
    keyword.id = QUuid::createUuid();
    keyword.appId = appId;
    keyword.term = QStringLiteral("starter %1").arg(n);
    keyword.country = QStringLiteral("us");
    return keyword;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Test::TempHome home;
    const QString folder = home.path() + QStringLiteral("/.local/share/Zarvel");
    QDir().mkpath(folder);
    {
        QFile file(folder + QStringLiteral("/data.json"));
        if (!file.open(QIODevice::WriteOnly) || file.write(DataFile::encode(Bench::heavyData())) < 0)
            qFatal("cannot write the heavy data file");
    }

    Test::FakeServices services;
    Store store(home.preferences());
    if (store.data().keywords.isEmpty())
        qFatal("the heavy data file did not load");
    const qint64 appId = store.data().apps.first().id;

    double single = 0, worstChange = 0, flushMs = 1e9, inline_ = 1e9;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        store.save();
        single = std::max(single, msSince(timer));
        store.flush();

        timer.start();
        for (int i = 0; i < changes; ++i) {
            QElapsedTimer one;
            one.start();
            store.mutableData().keywords.append(starterKeyword(appId, i));
            store.save();
            worstChange = std::max(worstChange, msSince(one));
        }
        const double asked = msSince(timer);
        store.flush();
        flushMs = std::min(flushMs, msSince(timer) - asked);
        store.mutableData().keywords.resize(store.mutableData().keywords.size() - changes);

        // What save() used to do on the calling thread.
        timer.start();
        QSaveFile file(store.url());
        if (!file.open(QIODevice::WriteOnly) ||
            !DataFileWriter::writeAll(file, DataFile::encode(store.data())).isEmpty() || !file.commit())
            qFatal("cannot write the data file");
        inline_ = std::min(inline_, msSince(timer));
    }
    if (store.saveFailed())
        qFatal("a save failed");

    const double worst = std::max(single, worstChange);
    std::printf("heavy data file: %.1f MB\n", double(QFile(store.url()).size()) / 1e6);
    std::printf("save() on the calling thread, worst:        %8.2f ms (%d runs)\n", single, runs);
    std::printf("a change and a save, %d in a row, worst:    %8.2f ms (%d runs)\n", changes, worstChange,
                runs);
    std::printf("waiting after them until all is on disk:   %8.1f ms (best of %d)\n", flushMs, runs);
    std::printf(
        "encoding and writing on the calling thread: %8.1f ms (best of %d; what a save cost before)\n",
        inline_, runs);
    std::printf(
        "worst blocking %.2f ms: ratio %.3f to a frame, %.4f to the old inline save; target within one "
        "frame: %s\n",
        worst, worst / frameMs, worst / inline_, worst <= frameMs ? "met" : "missed");
    return 0;
}
