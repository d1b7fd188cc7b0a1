#include "listing_hub.h"

#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "lsTab";
// The tabs in the order of Tab.
const QList<PageEntry<ListingHub>> tabs{
    {QT_TRID_NOOP("Ne olur?")},         {QT_TRID_NOOP("Etki ölçer")},    {QT_TRID_NOOP("Kelime alanı")},
    {QT_TRID_NOOP("Yerelleştirme")},    {QT_TRID_NOOP("Değişiklikler")}, {QT_TRID_NOOP("Görseller")},
    {QT_TRID_NOOP("Görsel metinleri")},
};
} // namespace

ListingHub::ListingHub(Store &store, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::impact), parent), m_store(store)
{
    restore();
}

QWidget *ListingHub::createView(int index)
{
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
