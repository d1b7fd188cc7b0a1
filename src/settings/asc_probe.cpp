#include "asc_probe.h"

namespace Zarvel {

namespace {
std::unique_ptr<AscProbe> &slot()
{
    static std::unique_ptr<AscProbe> probe = std::make_unique<AscProbe>();
    return probe;
}
} // namespace

AscProbe::~AscProbe() = default;

QCoro::Task<> AscProbe::probe(Http::Client &http, Insights::ASCConfig config)
{
    co_await Insights::ascGet(http, std::move(config), QStringLiteral("/v1/apps?limit=1"));
}

AscProbe &AscProbe::current()
{
    return *slot();
}

void AscProbe::setCurrent(std::unique_ptr<AscProbe> probe)
{
    slot() = probe ? std::move(probe) : std::make_unique<AscProbe>();
}

} // namespace Zarvel
