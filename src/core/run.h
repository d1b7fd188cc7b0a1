#pragma once

#include "pace.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

class QTimer;

namespace Zarvel {

// Thrown inside a run's coroutine once the run has ended; the run's top catches it and returns.
struct RunEnded
{
};

namespace Detail {
struct RunState;
}

// One run of requests in a row (a scan, a load), seen from its coroutine. Every request and every
// pause goes through it; once the run has ended (its owner went, a newer run superseded it, or it
// was stopped) the next await throws RunEnded instead of returning, so nothing after it runs:
//
//   QCoro::Task<> Scan::walk(Run run, QStringList terms)
//   {
//       try {
//           for (const QString &term : terms) {
//               const auto found = co_await run(StoreAPI::search(term, ..., run.context()));
//               Q_EMIT row(...);
//               co_await run.pause(350ms);
//           }
//           Q_EMIT finished();
//       } catch (const RunEnded &) {
//       }
//   }
//
// A request's own failure is rethrown as it was while the run goes on.
class Run
{
public:
    // Hand this to network calls: destroying it when the run ends aborts them.
    QObject *context() const;
    bool ended() const;
    // Throws RunEnded when the run has ended.
    void check() const;

    // Awaits `task`; throws RunEnded when the run ended meanwhile, else the task's own error.
    template <typename T> QCoro::Task<T> operator()(QCoro::Task<T> task) const
    {
        const Run self = *this;
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        self.check();
        if (error)
            std::rethrow_exception(error);
        co_return std::move(*value);
    }
    QCoro::Task<> operator()(QCoro::Task<> task) const;

    // Rests for `duration` at the owner's pace; an end of the run cuts it short and throws.
    QCoro::Task<> pause(std::chrono::milliseconds duration) const;

private:
    friend class Runner;
    explicit Run(std::shared_ptr<Detail::RunState> state) : m_state(std::move(state)) {}
    std::shared_ptr<Detail::RunState> m_state;
};

// The newest run of an owner, keyed on what it is for (an app, a country, a term). Starting a run
// ends the one before; the owner's end ends it too, at once: its requests are aborted, a pause in
// progress is cut short, and its coroutine sees RunEnded at its next await.
class Runner
{
public:
    // Rests at `pace`, or at the program's own pace of real timers.
    explicit Runner(Pace *pace = nullptr);
    ~Runner();
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    // Ends the current run and starts a new one for the key.
    Run start(const QString &key = {});
    // Starts a run only when none runs for this key.
    std::optional<Run> startIfChanged(const QString &key);
    // Ends the current run; the key is forgotten, so the next start always starts.
    void stop();
    // Whether a run was started and has not ended.
    bool active() const;
    QString key() const;

private:
    Pace *m_pace;
    std::shared_ptr<Detail::RunState> m_current;
};

} // namespace Zarvel
