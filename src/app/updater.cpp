/*
 * Holds one updater, built on the first call to shared; its check does nothing.
 */
#include "updater.h"

namespace Zarvel {

Updater &Updater::shared()
{
    static Updater instance;
    return instance;
}

void Updater::checkForUpdates() {}

} // namespace Zarvel
