#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>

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

// Waits until `done` holds, checking after every event rather than sleeping between checks, so a
// run of many quick steps is not slowed by polling. False when `timeoutMs` passed first.
template <typename Predicate> bool waitUntil(Predicate done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait now and then when nothing else happens.
    QTimer tick;
    tick.start(20);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace Zarvel::Test
