#include "page_runs.h"

namespace Zarvel::Test {

RunBench::~RunBench()
{
    tests.reset();
    tracker.reset();
}

void RunBench::start(const AppData &data, std::optional<qint64> selected)
{
    tests.reset();
    tracker.reset();
    fixture.start(data, selected);
    fixture.setPace(&pace);
    tracker = std::make_unique<TrackerFixture>(store(), fixture.net());
    tests = std::make_unique<ConnectionTests>(fixture.preferences(), fixture.net(), tracker->keychain, probe);
}

} // namespace Zarvel::Test
