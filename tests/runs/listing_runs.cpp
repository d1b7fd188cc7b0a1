#include "page_runs.h"

namespace Zarvel::Test {

QList<PageRun> listingRuns()
{
    return {};
}

} // namespace Zarvel::Test
