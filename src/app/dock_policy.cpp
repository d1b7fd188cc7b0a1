#include "dock_policy.h"

namespace Zarvel::DockPolicy {

void start()
{
    // The window observers and the background notice are installed here once they exist.
}

} // namespace Zarvel::DockPolicy
