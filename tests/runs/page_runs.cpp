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
    store().setPace(&pace);
    tracker = std::make_unique<TrackerFixture>(store());
    tests = std::make_unique<ConnectionTests>(fixture.preferences(), Net{store().http(), &pace},
                                              tracker->keychain, probe);
}

} // namespace Zarvel::Test
