#include "page_runs.h"

namespace Zarvel::Test {

QList<PageRun> reviewsRuns()
{
    return {};
}

} // namespace Zarvel::Test
