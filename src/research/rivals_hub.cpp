#include "rivals_hub.h"

#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "rvTab";
// The tabs in the order of Tab.
const QList<PageEntry<RivalsHub>> tabs{
    {QT_TRID_NOOP("Benzerler")},     {QT_TRID_NOOP("Gizli kelime alanı")}, {QT_TRID_NOOP("İlk 10 geçmişi")},
    {QT_TRID_NOOP("Sürüm takvimi")}, {QT_TRID_NOOP("İndirme tahmini")},
};
} // namespace

RivalsHub::RivalsHub(Store &store, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::hidden), parent), m_store(store)
{
    restore();
}

QWidget *RivalsHub::createView(int index)
{
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
