#include "asc_probe.h"

namespace Zarvel {

AscProbe::~AscProbe() = default;

QCoro::Task<> AscProbe::probe(Insights::ASCConfig config)
{
    co_await Insights::ascGet(std::move(config), QStringLiteral("/v1/apps?limit=1"));
}

} // namespace Zarvel
