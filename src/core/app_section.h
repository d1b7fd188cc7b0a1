#pragma once

namespace Zarvel {

// The sections of an app's page, in sidebar order.
enum class AppSection { today, aso, keywords, rivals, listing, reviews, ai };

} // namespace Zarvel
