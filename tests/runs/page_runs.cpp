#include "page_runs.h"

namespace Zarvel::Test {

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
