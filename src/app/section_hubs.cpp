/*
 * Builds the three tabbed hubs, each from a list that pairs a tab title with a factory for that
 * tab's page. The factories capture the store, the tracker and the opener by reference and keep
 * their own copy of `net`, so the referenced objects must outlive every call of a factory. Each
 * function then hands its list to a SectionHub together with the store's preferences, a string
 * that differs from hub to hub, and the index of the tab to open on.
 */
#include "section_hubs.h"

#include "core/store.h"
#include "keywords/keyword_log.h"
#include "listing/impact_tab.h"
#include "listing/keyword_field_tab.h"
#include "listing/localization_tab.h"
#include "listing/meta_history_tab.h"
#include "listing/screenshot_text_tab.h"
#include "listing/screenshots_tab.h"
#include "listing/simulator_tab.h"
#include "research/also_like_tab.h"
#include "research/charts_tab.h"
#include "research/country_map_tab.h"
#include "research/discover_tab.h"
#include "research/estimate_tab.h"
#include "research/hidden_keywords_tab.h"
#include "research/opportunities_tab.h"
#include "research/release_cadence_tab.h"
#include "research/top10_history_tab.h"
#include "services/tracker.h"
#include "widgets/section_hub.h"

namespace Zarvel {

SectionHub *keywordsHub(Store &store, Net net, Tracker &tracker, UrlOpener &opener,
                        std::function<void(const TrackedKeyword &)> showDetail)
{
    // QT_TRID_NOOP only marks a title for the translation tools and yields the same literal, so
    // the list carries untranslated text.
    const QList<HubPage> pages{
        {QT_TRID_NOOP("Liste"),
         [&store, net, &tracker, &opener, showDetail]() -> QWidget * {
             auto *log = new KeywordLog(store, net, tracker.onboarding(), opener);
             // The log is also the context object of the connection, so the connection ends with
             // the log. The callback is copied into the factory and again into the connection, so
             // the caller need not keep its own copy.
             QObject::connect(log, &KeywordLog::detailRequested, log, showDetail);
             return log;
         }},
        {QT_TRID_NOOP("Fırsatlar"), [&store, net] { return new OpportunitiesTab(store, net); }},
        {QT_TRID_NOOP("Keşfet"),
         [&store, net, &tracker] { return new DiscoverTab(store, net, tracker.onboarding()); }},
        {QT_TRID_NOOP("Kategori sırası"),
         [&store, net, &tracker] { return new ChartsTab(store, net, tracker.chartCheck()); }},
        {QT_TRID_NOOP("Ülkeler"),
         [&store, net, &tracker] { return new CountryMapTab(store, net, tracker.onboarding()); }},
    };
    // The last argument counts tabs from zero: 0 opens the list here, while the other two hubs
    // pass 1. No parent is given, so the caller has to put the hub into a widget tree or delete
    // it.
    auto *hub = new SectionHub(store.preferences(), QStringLiteral("kwTab"), pages, 0);
    hub->setObjectName(QStringLiteral("keywordsHub"));
    return hub;
}

SectionHub *rivalsHub(Store &store, Net net, Tracker &tracker, UrlOpener &opener)
{
    // The order of the entries matters, because the opening index below counts into it: a page
    // inserted before the second one changes which tab opens.
    const QList<HubPage> pages{
        {QT_TRID_NOOP("Benzerler"),
         [&store, net, &tracker, &opener] {
             return new AlsoLikeTab(store, net, tracker.onboarding(), opener);
         }},
        {QT_TRID_NOOP("Gizli kelime alanı"), [&store, net] { return new HiddenKeywordsTab(store, net); }},
        {QT_TRID_NOOP("İlk 10 geçmişi"), [&store] { return new Top10HistoryTab(store); }},
        {QT_TRID_NOOP("Sürüm takvimi"), [&store, net] { return new ReleaseCadenceTab(store, net); }},
        {QT_TRID_NOOP("İndirme tahmini"), [&store, net] { return new EstimateTab(store, net); }},
    };
    // Opens on the second tab, the hidden keywords.
    auto *hub = new SectionHub(store.preferences(), QStringLiteral("rvTab"), pages, 1);
    hub->setObjectName(QStringLiteral("rivalsHub"));
    return hub;
}

SectionHub *listingHub(Store &store, Net net, UrlOpener &opener)
{
    // Only the two screenshot pages are handed `net`; the other five are built from the store
    // alone.
    const QList<HubPage> pages{
        {QT_TRID_NOOP("Ne olur?"), [&store] { return new SimulatorTab(store); }},
        {QT_TRID_NOOP("Etki ölçer"), [&store] { return new ImpactTab(store); }},
        {QT_TRID_NOOP("Kelime alanı"), [&store] { return new KeywordFieldTab(store); }},
        {QT_TRID_NOOP("Yerelleştirme"), [&store] { return new LocalizationTab(store); }},
        {QT_TRID_NOOP("Değişiklikler"), [&store] { return new MetaHistoryTab(store); }},
        {QT_TRID_NOOP("Görseller"),
         [&store, net, &opener] { return new ScreenshotsTab(store, net, opener); }},
        {QT_TRID_NOOP("Görsel metinleri"), [&store, net] { return new ScreenshotTextTab(store, net); }},
    };
    // Opens on the second tab, the impact meter.
    auto *hub = new SectionHub(store.preferences(), QStringLiteral("lsTab"), pages, 1);
    hub->setObjectName(QStringLiteral("listingHub"));
    return hub;
}

} // namespace Zarvel
