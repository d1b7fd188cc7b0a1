/*
 * Builds the pages of the rivals section from one table that pairs a title with a factory. The
 * titles go to SectionHub, which handles pages by index, and createView() runs the factory at that
 * index, handing it the hub for its accessors.
 */
#include "rivals_hub.h"

#include "core/store.h"
#include "research/also_like_tab.h"
#include "research/estimate_tab.h"
#include "research/hidden_keywords_tab.h"
#include "research/release_cadence_tab.h"
#include "research/top10_history_tab.h"
#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "rvTab";
// The tabs in the order of Tab.
const QList<PageEntry<RivalsHub>> tabs{
    {QT_TRID_NOOP("Benzerler"),
     [](RivalsHub &hub) -> QWidget * { return new AlsoLikeTab(hub.store(), hub.tracker(), hub.opener()); }},
    {QT_TRID_NOOP("Gizli kelime alanı"),
     [](RivalsHub &hub) -> QWidget * { return new HiddenKeywordsTab(hub.store()); }},
    {QT_TRID_NOOP("İlk 10 geçmişi"),
     [](RivalsHub &hub) -> QWidget * { return new Top10HistoryTab(hub.store()); }},
    {QT_TRID_NOOP("Sürüm takvimi"),
     [](RivalsHub &hub) -> QWidget * { return new ReleaseCadenceTab(hub.store()); }},
    {QT_TRID_NOOP("İndirme tahmini"),
     [](RivalsHub &hub) -> QWidget * { return new EstimateTab(hub.store()); }},
};
} // namespace

RivalsHub::RivalsHub(Store &store, Tracker &tracker, UrlOpener &opener, QWidget *parent)
    : SectionHub(store.preferences(), QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::hidden),
                 parent),
      m_store(store), m_tracker(tracker), m_opener(opener)
{
    // Not possible any earlier: while the base constructor runs, createView() does not yet
    // dispatch to this class and the references the factories read are unset.
    restore();
}

QWidget *RivalsHub::createView(int index)
{
    // The index must be a position in tabs; 0 builds the first entry's page.
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
