/*
 * Ties a menu action to the updater in both directions: the updater sets whether it is enabled,
 * and triggering it starts the check.
 */
#include "check_for_updates_button.h"

#include "core/l10n.h"
#include "services/updater.h"

namespace Zarvel {

CheckForUpdatesButton::CheckForUpdatesButton(Updater &updater, QObject *parent)
    : QAction(tx("Güncellemeleri denetle…"), parent)
{
    setObjectName(QStringLiteral("checkForUpdatesAction"));
    setMenuRole(QAction::ApplicationSpecificRole);
    // The signal below reports only changes, so the starting state is read here.
    setEnabled(updater.canCheck());
    connect(&updater, &Updater::canCheckChanged, this, &QAction::setEnabled);
    connect(this, &QAction::triggered, &updater, &Updater::checkForUpdates);
}

} // namespace Zarvel
