#pragma once

#include "core/model.h"

namespace Zarvel::Bench {

// A large data file shaped like years of real use, the same on every run: 40 apps with a year of daily
// listing snapshots and chart points each, 2,000 keywords with two years of daily ranks, and a full
// top-ten history of 120 days for every keyword. About 136 MB encoded.
AppData heavyData();

} // namespace Zarvel::Bench
