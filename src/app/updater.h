#pragma once

#include <QObject>

namespace Zarvel {

// The one wrapper of the update checks: whether a check can start now. Until the feed check
// is built, updating stays off for the whole run.
class Updater : public QObject
{
    Q_OBJECT

public:
    static Updater &shared();

    bool canCheck() const { return m_canCheck; }

public Q_SLOTS:
    // A check the user asked for; nothing while updating is off.
    void checkForUpdates();

Q_SIGNALS:
    void canCheckChanged(bool canCheck);

private:
    Updater() = default;

    bool m_canCheck = false;
};

} // namespace Zarvel
