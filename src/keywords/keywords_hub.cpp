#include "keywords_hub.h"

#include "keywords/keyword_log.h"
#include "research/charts_tab.h"
#include "research/country_map_tab.h"
#include "research/discover_tab.h"
#include "research/opportunities_tab.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "kwTab";
// In the order of the tabs.
const QList<const char *> titles{
    QT_TRID_NOOP("Liste"),           QT_TRID_NOOP("Fırsatlar"), QT_TRID_NOOP("Keşfet"),
    QT_TRID_NOOP("Kategori sırası"), QT_TRID_NOOP("Ülkeler"),
};
} // namespace

KeywordsHub::KeywordsHub(Store &store, Tracker &tracker, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titles, int(Tab::list), parent), m_store(store),
      m_tracker(tracker)
{
    restore();
}

QString KeywordsHub::rawValue(Tab tab)
{
    return QString::fromUtf8(titles[int(tab)]);
}

QWidget *KeywordsHub::createView(int index)
{
    switch (Tab(index)) {
    case Tab::list: {
        auto *log = new KeywordLog(m_store, m_tracker);
        connect(log, &KeywordLog::detailRequested, this, &KeywordsHub::detailRequested);
        return log;
    }
    case Tab::opps:
        return new OpportunitiesTab(m_store);
    case Tab::discover:
        return new DiscoverTab(m_store);
    case Tab::category:
        return new ChartsTab(m_store);
    case Tab::countries:
        return new CountryMapTab(m_store);
    }
    return nullptr;
}

} // namespace Zarvel
