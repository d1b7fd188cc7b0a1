// Times a start of the application up to the first painted frame of its main window, on the heavy data
// file and with no data file, as fresh processes. Each start is this program run again as a child: a
// QApplication on the offscreen platform, the application's real start-up steps, one main window; the
// child reports once the window's first frame is painted, again once the data file read in the background is
// shown, and leaves without tearing down. The times run from starting the child process until each report,
// so loading the libraries counts as well. The data
// was refreshed "today", so no launch refresh runs, and every service address is a closed local port.
#include "heavy_data.h"

#include "app/main_window.h"
#include "app/zarvel_app.h"
#include "core/data_file.h"
#include "core/http.h"
#include "core/preferences.h"
#include "core/relauncher.h"
#include "core/store.h"
#include "services/asc_probe.h"
#include "services/memory_secret_store.h"
#include "ui/file_panels.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Zarvel;

namespace {
constexpr int runs = 7;
constexpr double target = 1.5;
constexpr auto childFlag = "--child";
constexpr auto painted = "painted";
constexpr auto shown = "shown";

// Tells the parent after the first frame of the window is painted, then once the data read in the background
// is in and shown, and leaves at once.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, Store &store) : m_window(window), m_store(store)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == m_window && !m_seen) {
            m_seen = true;
            // After the whole frame, not inside its first widget.
            QTimer::singleShot(0, this, [this] {
                tell(painted);
                if (m_store.loading())
                    connect(&m_store, &Store::loaded, this,
                            [this] { QTimer::singleShot(0, [] { leave(); }); });
                else
                    leave();
            });
        }
        return false;
    }

private:
    static void tell(const char *what)
    {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
    static void leave()
    {
        tell(shown);
        std::_Exit(0);
    }

    QPointer<QWidget> m_window;
    Store &m_store;
    bool m_seen = false;
};

int child(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zarvel"));
    // As the program's own start makes them; the key store is the one in memory.
    Preferences preferences(Preferences::standardPath());
    MemorySecretStore secrets;
    Http::Client http(Http::hostsFromEnvironment(), Http::certificatesFromEnvironment());
    FilePanels panels;
    AscProbe probe;
    Relauncher relauncher;
    ZarvelApp zarvel(preferences, secrets, Net{http}, panels, probe, relauncher,
                     StartupSteps::standard(std::nullopt));
    FirstFrame frame(zarvel.openMainWindow(), zarvel.store());
    return QApplication::exec();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QProcessEnvironment environmentFor(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ZARVEL_UPDATE_FEED"), QString());
    // Nothing listens on port 9 of this machine: every request fails at once.
    for (const char *name : {"ZARVEL_STORE_URL", "ZARVEL_MARKETING_URL", "ZARVEL_HINTS_URL", "ZARVEL_WEB_URL",
                             "ZARVEL_CLAUDE_URL", "ZARVEL_ASC_URL"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:9"));
    QDir().mkpath(home + QStringLiteral("/run"));
    return environment;
}

struct Start
{
    // To the first frame of the window.
    double frameMs = 0;
    // To the data on screen, read in the background meanwhile.
    double dataMs = 0;
};

Start start(const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
    const auto nextLine = [&process](const char *expected) {
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(-1))
                qFatal("the child ended early: %s", process.readAllStandardError().left(400).constData());
        }
        if (process.readLine().trimmed() != expected)
            qFatal("unexpected output of the child");
    };
    Start times;
    nextLine(painted);
    times.frameMs = double(timer.nsecsElapsed()) / 1e6;
    nextLine(shown);
    times.dataMs = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(-1);
    return times;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return child(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir empty, heavy;
    AppData data = Bench::heavyData();
    data.lastRefresh = Date::now();
    const QString dataFile = heavy.path() + QStringLiteral("/.local/share/Zarvel/data.json");
    if (!writeFile(dataFile, DataFile::encode(data)))
        qFatal("cannot write the heavy data file");
    data = AppData();
    const QProcessEnvironment emptyEnvironment = environmentFor(empty.path());
    const QProcessEnvironment heavyEnvironment = environmentFor(heavy.path());

    // One unmeasured start of each warms the page cache; then they take turns.
    start(emptyEnvironment);
    start(heavyEnvironment);
    QList<double> emptyTimes, heavyTimes, heavyDataTimes;
    for (int i = 0; i < runs; ++i) {
        emptyTimes.append(start(emptyEnvironment).frameMs);
        const Start heavyStart = start(heavyEnvironment);
        heavyTimes.append(heavyStart.frameMs);
        heavyDataTimes.append(heavyStart.dataMs);
    }
    const double emptyMs = median(emptyTimes);
    const double heavyMs = median(heavyTimes);
    const double ratio = heavyMs / emptyMs;
    std::printf("heavy data file: %.1f MB\n", double(QFileInfo(dataFile).size()) / 1e6);
    std::printf("start to the first frame, no data:    %8.1f ms (median of %d)\n", emptyMs, runs);
    std::printf("start to the first frame, heavy data: %8.1f ms (median of %d)\n", heavyMs, runs);
    std::printf("start to the heavy data shown:        %8.1f ms (median of %d; read in the background)\n",
                median(heavyDataTimes), runs);
    std::printf("ratio %.2f, target within %.1fx: %s\n", ratio, target, ratio <= target ? "met" : "missed");
    return 0;
}
