#include "page_runs.h"

namespace Zarvel::Test {

QList<PageRun> keywordsRuns()
{
    return {};
}

} // namespace Zarvel::Test
