/*
 * Stores the reference it is given and adds no content.
 */
#include "app_switcher.h"

namespace Zarvel {

AppSwitcher::AppSwitcher(Store &store, QWidget *parent) : QWidget(parent), m_store(store) {}

} // namespace Zarvel
