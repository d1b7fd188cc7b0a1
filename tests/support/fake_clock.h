#pragma once

#include "core/clock.h"

namespace Zarvel::Test {

// A clock that stands where the test puts it.
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime now) : m_now(std::move(now)) {}
    QDateTime now() const override { return m_now; }
    void set(QDateTime now) { m_now = std::move(now); }

private:
    QDateTime m_now;
};

} // namespace Zarvel::Test
