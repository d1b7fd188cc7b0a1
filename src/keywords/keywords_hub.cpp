#include "keywords_hub.h"

#include "keywords/keyword_log.h"
#include "widgets/page_entry.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "kwTab";
// The tabs in the order of Tab.
const QList<PageEntry<KeywordsHub>> tabs{
    {QT_TRID_NOOP("Liste"),
     [](KeywordsHub &hub) -> QWidget * {
         auto *log = new KeywordLog(hub.store(), hub.tracker());
         QObject::connect(log, &KeywordLog::detailRequested, &hub, &KeywordsHub::detailRequested);
         return log;
     }},
    {QT_TRID_NOOP("Fırsatlar")},
    {QT_TRID_NOOP("Keşfet")},
    {QT_TRID_NOOP("Kategori sırası")},
    {QT_TRID_NOOP("Ülkeler")},
};
} // namespace

KeywordsHub::KeywordsHub(Store &store, Tracker &tracker, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titlesOf(tabs), int(Tab::list), parent), m_store(store),
      m_tracker(tracker)
{
    restore();
}

QWidget *KeywordsHub::createView(int index)
{
    return makePage(tabs[index], *this);
}

} // namespace Zarvel
