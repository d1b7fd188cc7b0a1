#pragma once

#include "core/pace.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Zarvel::Test {

// A pace that the test drives: every rest is recorded and waits until release(), or ends at once
// with `instant`; failNextStep() makes a walk throw in the middle of its run. No test waits on the
// wall clock for a run's pause.
class ManualPace : public QObject, public Pace
{
    Q_OBJECT

public:
    explicit ManualPace(bool instant = false) : m_instant(instant) {}

    void begin(QTimer &timer, std::chrono::milliseconds duration) override
    {
        m_rests.append(duration);
        if (m_instant) {
            timer.start(0);
            return;
        }
        // Started, so that the run waits for it; release() ends it.
        timer.start(std::chrono::hours(24));
        m_waiting.append(&timer);
        Q_EMIT resting();
    }

    // From now on every rest ends at once; rests in progress end on the next turn of the event loop.
    void setInstant(bool instant)
    {
        m_instant = instant;
        if (instant)
            release();
    }

    // The next step of any walk at this pace throws, as a fault nobody expected would: the walk
    // fails with `message`.
    void failNextStep(const QString &message) { m_failure = message; }
    void stepped() override
    {
        if (const std::optional<QString> failure = std::exchange(m_failure, std::nullopt))
            throw std::runtime_error(failure->toStdString());
    }

    // Ends every rest in progress on the next turn of the event loop.
    void release()
    {
        for (const QPointer<QTimer> &timer : std::exchange(m_waiting, {})) {
            if (timer)
                timer->start(0);
        }
    }
    qsizetype waiting() const
    {
        qsizetype count = 0;
        for (const QPointer<QTimer> &timer : m_waiting)
            count += timer && timer->isActive();
        return count;
    }
    // Every rest asked for, in order.
    QList<std::chrono::milliseconds> rests() const { return m_rests; }

Q_SIGNALS:
    void resting();

private:
    bool m_instant;
    QList<QPointer<QTimer>> m_waiting;
    QList<std::chrono::milliseconds> m_rests;
    std::optional<QString> m_failure;
};

} // namespace Zarvel::Test
