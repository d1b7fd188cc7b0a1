/*
 * Builds the keywords section's five views from a table of titles and factory functions, in which
 * a tab's position is its index. The constructor gives the titles and the preference key to
 * SectionHub, and createView() hands the entry at an index, with the hub, to makePage(). The
 * factories reach the store, tracker and opener through the hub's accessors.
 */
#include "keywords_hub.h"

#include "core/store.h"
#include "keywords/keyword_log.h"
#include "research/charts_tab.h"
#include "research/country_map_tab.h"
#include "research/discover_tab.h"
#include "research/opportunities_tab.h"
#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "kwTab";
// The tabs in the order of Tab.
const QList<PageEntry<KeywordsHub>> tabs{
    {QT_TRID_NOOP("Liste"),
     [](KeywordsHub &hub) -> QWidget * {
         auto *log = new KeywordLog(hub.store(), hub.tracker(), hub.opener());
         QObject::connect(log, &KeywordLog::detailRequested, &hub, &KeywordsHub::detailRequested);
         return log;
     }},
    {QT_TRID_NOOP("Fırsatlar"),
     [](KeywordsHub &hub) -> QWidget * { return new OpportunitiesTab(hub.store()); }},
    {QT_TRID_NOOP("Keşfet"),
     [](KeywordsHub &hub) -> QWidget * { return new DiscoverTab(hub.store(), hub.tracker()); }},
    {QT_TRID_NOOP("Kategori sırası"),
     [](KeywordsHub &hub) -> QWidget * { return new ChartsTab(hub.store()); }},
    {QT_TRID_NOOP("Ülkeler"),
     [](KeywordsHub &hub) -> QWidget * { return new CountryMapTab(hub.store(), hub.tracker()); }},
};
} // namespace

KeywordsHub::KeywordsHub(Store &store, Tracker &tracker, UrlOpener &opener, QWidget *parent)
    : SectionHub(store.preferences(), QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::list),
                 parent),
      m_store(store), m_tracker(tracker), m_opener(opener)
{
    // Not earlier: the factories read m_store, m_tracker and m_opener, which are bound only once
    // SectionHub's constructor has returned.
    restore();
}

QWidget *KeywordsHub::createView(int index)
{
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
