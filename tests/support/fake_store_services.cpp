/*
 * Counts every weekly request, then throws when scripted to fail or finishes without a result.
 */
#include "fake_store_services.h"

#include "core/error.h"

namespace Zarvel::Test {

QCoro::Task<void> FakeStoreServices::makeWeekly(Store *)
{
    ++weeklyRequests;
    if (weeklyFails)
        throw Error(QStringLiteral("no summary"));
    co_return;
}

} // namespace Zarvel::Test
