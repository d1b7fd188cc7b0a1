#include "asc_probe.h"

#include "core/error.h"
#include "core/l10n.h"

namespace Zarvel {

namespace {
std::unique_ptr<AscProbe> &slot()
{
    static std::unique_ptr<AscProbe> probe = std::make_unique<AscProbe>();
    return probe;
}
} // namespace

AscProbe::~AscProbe() = default;

QCoro::Task<> AscProbe::probe(Insights::ASCConfig)
{
    throw Error(tx("Bu sürümde App Store Connect bağlantısı denenemiyor."));
    co_return;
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
