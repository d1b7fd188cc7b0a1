#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace Zarvel::Test {

// Lets what is already due play out: queued calls, answers that have arrived, ended pauses and
// deferred deletes. No real time passes, so it never stands in for waiting on a timer.
inline void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace Zarvel::Test
