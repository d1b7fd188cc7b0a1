#pragma once

#include "core/model.h"
#include "services/asc_probe.h"
#include "services/connection_tests.h"
#include "support/manual_pace.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace Zarvel::Test {

// Everything a page that runs network work is built on: every service host points at one fake
// server, the store rests at a pace the test drives, and the tracker answers AI calls from a script.
class RunBench
{
public:
    ~RunBench();

    // Starts the store on the data (a fresh one each call) with `selected` chosen.
    void start(const AppData &data, std::optional<qint64> selected);

    ManualPace pace;
    StoreFixture fixture;
    FakeHttpServer &server = fixture.server();
    std::unique_ptr<TrackerFixture> tracker;
    AscProbe probe;
    // The settings' connection tests, held as the application holds them.
    std::unique_ptr<ConnectionTests> tests;
    RecordingOpener opener;

    Store &store() { return fixture.store(); }
};

// A page that runs network work, as the table tests drive it.
struct PageRun
{
    QString name;
    // Scripts the server's answers, starts the store on its data and builds the page.
    std::function<QWidget *(RunBench &)> make;
    // Starts the work the way a user does; it must send at least one request.
    std::function<void(QWidget *)> start;
    // Whether the work rests between its requests.
    bool pauses = false;
    // Ends the work the page's own way (a stop button), when it has one.
    std::function<void(QWidget *)> stop;
    // Starts newer work that replaces it (another rival, country or term), when there is one, and
    // tells whether the page shows the newer work's outcome alone.
    std::function<void(QWidget *)> supersede;
    std::function<bool(QWidget *)> showsNewest;
    // Calls `slot` at each step the work yields (a row, a found term), as a slot of its own signal.
    std::function<void(QWidget *, std::function<void()>)> onStep;
    // Starts a second walk of the same work beside the first, and ends them all the page's way.
    std::function<void(QWidget *)> alongside;
    std::function<void(QWidget *)> endAll;
    // Scripts the services so that the work fails mid-run, and tells whether the page then shows
    // the failure with its spinner stopped.
    std::function<void(RunBench &)> breakService;
    std::function<bool(QWidget *)> showsFailure;
};

// Work a user starts on a page that runs on when the page goes, as the table tests drive it.
struct KeptRun
{
    QString name;
    // Scripts the server's answers, starts the store on its data and builds the page.
    std::function<QWidget *(RunBench &)> make;
    // Starts the work the way a user does; it must send at least one request.
    std::function<void(QWidget *)> start;
    // Whether the work's result reached the store or the user.
    std::function<bool(RunBench &)> kept;
    // As for PageRun.
    std::function<void(RunBench &)> breakService;
    std::function<bool(QWidget *)> showsFailure;
};

QList<PageRun> researchRuns();
QList<PageRun> rivalsRuns();
QList<PageRun> keywordsRuns();
QList<PageRun> listingRuns();
QList<PageRun> reviewsRuns();
QList<KeptRun> keptRuns();

} // namespace Zarvel::Test
