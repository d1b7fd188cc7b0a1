#include "rivals_hub.h"

#include "research/also_like_tab.h"
#include "research/estimate_tab.h"
#include "research/hidden_keywords_tab.h"
#include "research/release_cadence_tab.h"
#include "research/top10_history_tab.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "rvTab";
// In the order of the tabs.
const QList<const char *> titles{
    QT_TRID_NOOP("Benzerler"),     QT_TRID_NOOP("Gizli kelime alanı"), QT_TRID_NOOP("İlk 10 geçmişi"),
    QT_TRID_NOOP("Sürüm takvimi"), QT_TRID_NOOP("İndirme tahmini"),
};
} // namespace

RivalsHub::RivalsHub(Store &store, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titles, int(Tab::hidden), parent), m_store(store)
{
    restore();
}

QString RivalsHub::rawValue(Tab tab)
{
    return QString::fromUtf8(titles[int(tab)]);
}

QWidget *RivalsHub::createView(int index)
{
    switch (Tab(index)) {
    case Tab::similar:
        return new AlsoLikeTab(m_store);
    case Tab::hidden:
        return new HiddenKeywordsTab(m_store);
    case Tab::top10:
        return new Top10HistoryTab(m_store);
    case Tab::releases:
        return new ReleaseCadenceTab(m_store);
    case Tab::estimate:
        return new EstimateTab(m_store);
    }
    return nullptr;
}

} // namespace Zarvel
