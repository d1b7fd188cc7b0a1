/*
 * Tests a configuration with a signed read of at most one app; only an exception signals failure.
 */
#include "asc_probe.h"

namespace Zarvel {

AscProbe::~AscProbe() = default;

QCoro::Task<> AscProbe::probe(Http::Client &http, Insights::ASCConfig config, QPointer<QObject> context)
{
    co_await Insights::ascGet(http, std::move(config), QStringLiteral("/v1/apps?limit=1"),
                              std::move(context));
}

} // namespace Zarvel
