#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QTimer;

namespace Zarvel {

// How a run rests between its requests. The run owns the timer and waits for its timeout; the pace
// only starts it. Tests hand in a pace that rests at once, holds a rest until they release it, or
// fails a walk at its next step.
class Pace
{
public:
    virtual ~Pace();
    // Starts `timer` to end a rest of `duration`.
    virtual void begin(QTimer &timer, std::chrono::milliseconds duration);
    // A step of a walk is done (a request answered or a rest over) and the walk goes on from it.
    virtual void stepped();
};

} // namespace Zarvel
