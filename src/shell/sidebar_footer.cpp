/*
 * An empty widget that only hands on its parent.
 */
#include "sidebar_footer.h"

namespace Zarvel {

SidebarFooter::SidebarFooter(QWidget *parent) : QWidget(parent) {}

} // namespace Zarvel
