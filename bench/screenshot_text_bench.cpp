// Times the screenshot text page reading six rendered screenshots of three apps (lookups and downloads
// from a local server, then one recognition at a time off the main thread) next to the engine called
// directly on the same images with the same languages on one thread. The target is within three times
// the direct calls. It also reports the longest gap of a 16 ms timer on the main thread during the
// page's runs.
#include "core/store.h"
#include "listing/render_text.h"
#include "listing/screenshot_text_tab.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTimer>

#include <omp.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

using namespace Zarvel;
using namespace Qt::StringLiterals;

namespace {
constexpr int runs = 5;
constexpr double target = 3.0;
constexpr int tickMs = 16;

struct BenchApp
{
    qint64 id;
    QString name;
    QList<QStringList> screenshots;
};

// Two screenshots each, with a few words the apps share.
const QList<BenchApp> apps{
    {1,
     u"Focus"_s,
     {{u"FOCUS TIMER PLANNER"_s, u"Plan your day"_s, u"Deep work sessions"_s, u"Daily goals"_s},
      {u"Habit tracker"_s, u"Calm reminders"_s, u"Weekly review"_s, u"Stay on track"_s}}},
    {2,
     u"Tempo"_s,
     {{u"Pomodoro timer"_s, u"Study planner"_s, u"Break reminders"_s, u"Focus music"_s},
      {u"Daily streaks"_s, u"Habit tracker"_s, u"Sync everywhere"_s, u"Dark mode"_s}}},
    {3,
     u"Bloom"_s,
     {{u"Calm focus timer"_s, u"Study sessions"_s, u"Grow a garden"_s, u"Stay offline"_s},
      {u"Weekly charts"_s, u"Study planner"_s, u"Gentle reminders"_s, u"Dark mode"_s}}},
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray lookupAnswer(const BenchApp &app, const QString &base)
{
    QStringList urls;
    for (int i = 0; i < app.screenshots.size(); ++i)
        urls.append(u"\""_s + base + u"/shots/"_s + QString::number(app.id) + u'-' + QString::number(i) +
                    u".png\""_s);
    return (uR"({"resultCount":1,"results":[{"trackId":)"_s + QString::number(app.id) +
            uR"(,"trackName":")"_s + app.name +
            uR"(","userRatingCount":5,"averageUserRating":4.5,"screenshotUrls":[)"_s + urls.join(u',') +
            u"]}]}"_s)
        .toUtf8();
}

// The whole page run from the button to its last result; `longestGap` gets the main thread's longest
// pause between timer ticks.
double pageMs(ScreenshotTextTab &tab, Test::FakeHttpServer &server, const QList<Test::FakeResponse> &lookups,
              qint64 &longestGap, qsizetype &lines)
{
    // The lookups come in the apps' order, the selected app first.
    server.onSequence(u"/lookup"_s, lookups);
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    ticker.start(tickMs);
    tab.findChild<QPushButton *>(u"readButton"_s)->click();
    while (tab.isRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    lines = 0;
    for (const ScreenshotTextTab::AppText &text : tab.results())
        lines += text.lines.size();
    if (tab.results().size() != apps.size())
        qFatal("the page read %lld of %lld apps", qint64(tab.results().size()), qint64(apps.size()));
    return ms;
}

// The engine called directly: decode, recognise and take the text of each image, on one thread that
// keeps the engine's loops on itself as the page's reader does.
double directMs(tesseract::TessBaseAPI &api, const QList<QByteArray> &images, qsizetype &lines)
{
    double ms = 0;
    lines = 0;
    std::thread worker([&] {
        omp_set_max_active_levels(0);
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &bytes : images) {
            const QImage image = QImage::fromData(bytes).convertToFormat(QImage::Format_Grayscale8);
            api.SetImage(image.constBits(), image.width(), image.height(), 1, int(image.bytesPerLine()));
            std::unique_ptr<char[]> text(api.GetUTF8Text());
            lines += QString::fromUtf8(text.get()).split(u'\n', Qt::SkipEmptyParts).size();
            api.Clear();
        }
        ms = double(timer.nsecsElapsed()) / 1e6;
    });
    worker.join();
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Test::TempHome home;
    QApplication app(argc, argv);

    Test::FakeServices services;
    Test::FakeHttpServer &server = services.server();
    QList<QByteArray> images;
    QList<Test::FakeResponse> lookups;
    AppData data;
    for (const BenchApp &bench : apps) {
        for (int i = 0; i < bench.screenshots.size(); ++i) {
            images.append(renderedText(bench.screenshots[i]));
            server.on(u"/shots/"_s + QString::number(bench.id) + u'-' + QString::number(i) + u".png"_s, 200,
                      images.last());
        }
        lookups.append(Test::FakeResponse{200, lookupAnswer(bench, server.baseUrl()), {}, 0, false});
        data.apps.append(TrackedApp{bench.id, bench.name, std::nullopt, Platform::iphone, std::nullopt});
    }
    Store store(home.preferences());
    store.mutableData() = data;
    store.setSelectedAppId(apps.first().id);
    store.setCountry(u"us"_s);
    ScreenshotTextTab tab(store, Net{services.client()});
    tab.show();

    tesseract::TessBaseAPI direct;
    if (direct.Init(nullptr, "eng+tur") != 0)
        qFatal("the English and Turkish data are missing");

    // One unmeasured round of each loads the language data on both sides.
    qint64 gap = 0;
    qsizetype pageLines = 0, directLines = 0;
    pageMs(tab, server, lookups, gap, pageLines);
    directMs(direct, images, directLines);
    gap = 0;
    QList<double> page, called;
    for (int i = 0; i < runs; ++i) {
        called.append(directMs(direct, images, directLines));
        page.append(pageMs(tab, server, lookups, gap, pageLines));
    }

    const double directTime = median(called);
    const double pageTime = median(page);
    const double ratio = pageTime / directTime;
    std::printf("%lld screenshots of %lld apps, %dx%d; lines read: page %lld, direct %lld\n",
                qint64(images.size()), qint64(apps.size()), 1290, 2796, qint64(pageLines),
                qint64(directLines));
    std::printf("engine called directly:      %8.1f ms (median of %d; one thread)\n", directTime, runs);
    std::printf("screenshot text page run:    %8.1f ms (median of %d; lookups, downloads, recognition)\n",
                pageTime, runs);
    std::printf("ratio %.2f, target within %.0fx: %s\n", ratio, target, ratio <= target ? "met" : "missed");
    std::printf("main thread: longest gap between %d ms timer ticks during the page runs: %lld ms\n", tickMs,
                gap);
    return 0;
}
