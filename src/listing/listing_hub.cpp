/*
 * Builds the pages of the listing section from one table that pairs each title with a function
 * making its page. The constructor hands the titles to the base class, and createView() takes the
 * page from the same table by index, so row order, titles and the values of Tab have to agree.
 */
#include "listing_hub.h"

#include "core/store.h"
#include "impact_tab.h"
#include "keyword_field_tab.h"
#include "localization_tab.h"
#include "meta_history_tab.h"
#include "screenshot_text_tab.h"
#include "screenshots_tab.h"
#include "simulator_tab.h"
#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "lsTab";
// The tabs in the order of Tab.
const QList<PageEntry<ListingHub>> tabs{
    {QT_TRID_NOOP("Ne olur?"), [](ListingHub &hub) -> QWidget * { return new SimulatorTab(hub.store()); }},
    {QT_TRID_NOOP("Etki ölçer"), [](ListingHub &hub) -> QWidget * { return new ImpactTab(hub.store()); }},
    {QT_TRID_NOOP("Kelime alanı"),
     [](ListingHub &hub) -> QWidget * { return new KeywordFieldTab(hub.store()); }},
    {QT_TRID_NOOP("Yerelleştirme"),
     [](ListingHub &hub) -> QWidget * { return new LocalizationTab(hub.store()); }},
    {QT_TRID_NOOP("Değişiklikler"),
     [](ListingHub &hub) -> QWidget * { return new MetaHistoryTab(hub.store()); }},
    {QT_TRID_NOOP("Görseller"),
     [](ListingHub &hub) -> QWidget * { return new ScreenshotsTab(hub.store(), hub.opener()); }},
    {QT_TRID_NOOP("Görsel metinleri"),
     [](ListingHub &hub) -> QWidget * { return new ScreenshotTextTab(hub.store()); }},
};
} // namespace

// The base is built before m_store and m_opener are bound, so it takes the preferences from the
// parameter and not through store(). int(Tab::impact) is 1, the second row.
ListingHub::ListingHub(Store &store, UrlOpener &opener, QWidget *parent)
    : SectionHub(store.preferences(), QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::impact),
                 parent),
      m_store(store), m_opener(opener)
{
    // Called in the body because by now both references are bound and a virtual call reaches this
    // class's createView().
    restore();
}

// The index has to lie from 0 to 6, the values of Tab. The hub goes along so that the row's
// function can reach the store and the opener.
QWidget *ListingHub::createView(int index)
{
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
