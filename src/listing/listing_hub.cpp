#include "listing_hub.h"

#include "listing/impact_tab.h"
#include "listing/keyword_field_tab.h"
#include "listing/localization_tab.h"
#include "listing/meta_history_tab.h"
#include "listing/screenshot_text_tab.h"
#include "listing/screenshots_tab.h"
#include "listing/simulator_tab.h"

namespace Zarvel {

namespace {
constexpr auto preferenceKey = "lsTab";
// In the order of the tabs.
const QList<const char *> titles{
    QT_TRID_NOOP("Ne olur?"),         QT_TRID_NOOP("Etki ölçer"),    QT_TRID_NOOP("Kelime alanı"),
    QT_TRID_NOOP("Yerelleştirme"),    QT_TRID_NOOP("Değişiklikler"), QT_TRID_NOOP("Görseller"),
    QT_TRID_NOOP("Görsel metinleri"),
};
} // namespace

ListingHub::ListingHub(Store &store, QWidget *parent)
    : SectionHub(QString::fromLatin1(preferenceKey), titles, int(Tab::impact), parent), m_store(store)
{
    restore();
}

QString ListingHub::rawValue(Tab tab)
{
    return QString::fromUtf8(titles[int(tab)]);
}

QWidget *ListingHub::createView(int index)
{
    switch (Tab(index)) {
    case Tab::simulate:
        return new SimulatorTab(m_store);
    case Tab::impact:
        return new ImpactTab(m_store);
    case Tab::field:
        return new KeywordFieldTab(m_store);
    case Tab::locale:
        return new LocalizationTab(m_store);
    case Tab::history:
        return new MetaHistoryTab(m_store);
    case Tab::shots:
        return new ScreenshotsTab(m_store);
    case Tab::ocr:
        return new ScreenshotTextTab(m_store);
    }
    return nullptr;
}

} // namespace Zarvel
