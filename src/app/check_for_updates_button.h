#pragma once

#include <QAction>

namespace Zarvel {

class Updater;

// The menu item "Güncellemeleri denetle…": starts a check, disabled while none can start.
class CheckForUpdatesButton : public QAction
{
    Q_OBJECT

public:
    explicit CheckForUpdatesButton(Updater &updater, QObject *parent = nullptr);
};

} // namespace Zarvel
