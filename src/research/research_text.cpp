/*
 * Hides and unparents a widget before its deferred deletion; null is ignored.
 */
#include "research_text.h"

namespace Zarvel::ResearchText {

void dropLater(QWidget *widget)
{
    if (!widget)
        return;
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace Zarvel::ResearchText
