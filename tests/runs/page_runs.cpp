#include "page_runs.h"

namespace Zarvel::Test {

namespace {

const char *const services[] = {"ZARVEL_STORE_URL", "ZARVEL_MARKETING_URL", "ZARVEL_HINTS_URL",
                                "ZARVEL_WEB_URL",   "ZARVEL_CLAUDE_URL",    "ZARVEL_ASC_URL"};

} // namespace

RunBench::RunBench()
{
    server.listen();
    for (const char *name : services)
        qputenv(name, server.baseUrl().toUtf8());
}

RunBench::~RunBench()
{
    tracker.reset();
}

void RunBench::start(const AppData &data, std::optional<qint64> selected)
{
    tracker.reset();
    fixture.start(data, selected);
    store().setPace(&pace);
    tracker = std::make_unique<TrackerFixture>(store());
}

} // namespace Zarvel::Test
