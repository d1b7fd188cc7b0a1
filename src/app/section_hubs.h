#pragma once

#include "core/model.h"
#include "core/net.h"

#include <functional>

namespace Zarvel {

class SectionHub;
class Store;
class Tracker;
class UrlOpener;

// The sections that hold several tools, composed here from the features' pages so that no feature
// needs to know another's.

// The keyword table and the research tools around it; `showDetail` opens a keyword's detail.
SectionHub *keywordsHub(Store &store, Net net, Tracker &tracker, UrlOpener &opener,
                        std::function<void(const TrackedKeyword &)> showDetail);
// The tools that look at a rival.
SectionHub *rivalsHub(Store &store, Net net, Tracker &tracker, UrlOpener &opener);
// The tools for the store listing's texts and screenshots.
SectionHub *listingHub(Store &store, Net net, UrlOpener &opener);

} // namespace Zarvel
