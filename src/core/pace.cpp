#include "pace.h"

#include <QTimer>

namespace Zarvel {

Pace::~Pace() = default;

void Pace::begin(QTimer &timer, std::chrono::milliseconds duration)
{
    // A coarse timer may fire up to 5 % early; the services' pacing is a floor.
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(duration);
}

void Pace::stepped() {}

} // namespace Zarvel
