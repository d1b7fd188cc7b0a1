#pragma once

#include "pace.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Zarvel {

// Thrown inside a run's coroutine once the run has ended; the runner that launched it catches it.
struct RunEnded
{
};

namespace Detail {
struct RunState;
}

// One run of requests in a row (a scan, a load), seen from its walks. Every request and every
// pause goes through it; once the run has ended (its owner went, a newer run superseded it, or it
// was stopped) the next await throws RunEnded instead of returning, so nothing after it runs:
//
//   void Scan::start(QStringList terms)
//   {
//       m_runner.launch(&Scan::walk, this, std::move(terms));
//   }
//
//   QCoro::Task<> Scan::walk(Run run, QStringList terms)
//   {
//       for (const QString &term : terms) {
//           const auto found = co_await run(StoreAPI::search(http, term, ..., run.context()));
//           Q_EMIT row(...);
//           co_await run.pause(350ms);
//       }
//   }
//
// A request's own failure is rethrown as it was while the run goes on.
class Run
{
public:
    // Hand this to network calls: the run's end aborts them, and a request made for an ended run
    // fails at once without being sent.
    QObject *context() const;
    bool ended() const;
    // Throws RunEnded when the run has ended.
    void check() const;

    // Awaits `task`; throws RunEnded when the run ended meanwhile, else the task's own error.
    template <typename T> QCoro::Task<T> operator()(QCoro::Task<T> task) const
    {
        const Run self = *this;
        const bool late = self.winding();
        std::optional<T> value;
        std::exception_ptr error;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            error = std::current_exception();
        }
        self.checkAfter(late);
        if (error)
            std::rethrow_exception(error);
        co_return std::move(*value);
    }
    QCoro::Task<> operator()(QCoro::Task<> task) const;

    // Rests for `duration` at the owner's pace; the run's end cuts it short and throws. Walks of
    // one run may rest at the same time: the end cuts every rest short.
    QCoro::Task<> pause(std::chrono::milliseconds duration) const;

private:
    friend class Runner;
    explicit Run(std::shared_ptr<Detail::RunState> state) : m_state(std::move(state)) {}
    bool winding() const;
    // After an await that began `late` (once the run was told to stop before its next step): throws
    // RunEnded when the run ended meanwhile, else tells the pace that the step is done.
    void checkAfter(bool late) const;
    std::shared_ptr<Detail::RunState> m_state;
};

// The newest run of an owner, keyed on what it is for (an app, a country, a term). Every run carries
// walks: member coroutines of the owner that take the Run first, launched with it, and it ends by
// itself when its last walk returns. Launching a run ends the one before; the owner's end ends it
// too, at once: its requests are aborted, its pauses are cut short, and its walks see RunEnded at
// their next await. An ended run writes and tells nothing more.
class Runner : public QObject
{
    Q_OBJECT

public:
    // Rests at `pace`, or at the program's own pace of real timers.
    explicit Runner(Pace *pace = nullptr, QObject *parent = nullptr);
    ~Runner() override;

    // Ends the current run and carries `walk` to its end on a new one for `key`: the walk is
    // `owner`'s, called with the run and `args`. When it returns the run ends and the runner tells
    // finished(); an Error (or any exception) that escapes it ends the run and is told as failed().
    // Nothing is told for a run that ended otherwise. The task returned ends with the walk, for a
    // caller that waits for it.
    template <typename Owner, typename... Params, typename... Args>
    QCoro::Task<> launch(const QString &key, QCoro::Task<> (Owner::*walk)(Run, Params...),
                         std::type_identity_t<Owner> *owner, Args &&...args)
    {
        const Run run = start(key);
        return follow(run, (owner->*walk)(run, std::forward<Args>(args)...));
    }
    // The same for a run that is keyed on nothing.
    template <typename Owner, typename... Params, typename... Args>
    QCoro::Task<> launch(QCoro::Task<> (Owner::*walk)(Run, Params...), std::type_identity_t<Owner> *owner,
                         Args &&...args)
    {
        return launch(QString(), walk, owner, std::forward<Args>(args)...);
    }
    // Carries `walk` beside the walks of the run under way, or on a new run when none runs; the run
    // ends when the last of them returns, and a failure of any ends them all.
    template <typename Owner, typename... Params, typename... Args>
    QCoro::Task<> join(QCoro::Task<> (Owner::*walk)(Run, Params...), std::type_identity_t<Owner> *owner,
                       Args &&...args)
    {
        const Run run = joined();
        return follow(run, (owner->*walk)(run, std::forward<Args>(args)...));
    }
    // Awaits `walk` beside the walks of the run under way, or on a new run, for its value: its error
    // is the caller's, not the run's, and RunEnded reaches the caller when the run ends first.
    template <typename T, typename Owner, typename... Params, typename... Args>
    QCoro::Task<T> call(QCoro::Task<T> (Owner::*walk)(Run, Params...), std::type_identity_t<Owner> *owner,
                        Args &&...args)
    {
        const Run run = joined();
        return answer(run, (owner->*walk)(run, std::forward<Args>(args)...));
    }

    // Ends the current run now; the key is forgotten, so the next run's key is always new.
    void stop();
    // Ends the current run before its next step: a request in flight still brings its answer to
    // the walk, but no request is sent after it and the next pause ends the run.
    void stopBeforeNext();
    // Whether a run was launched and has not ended.
    bool active() const;
    // The key of the newest run, running or done; empty once stopped.
    QString key() const;

Q_SIGNALS:
    // Every walk of the run returned.
    void finished();
    // A walk of the run failed with this message.
    void failed(const QString &message);

private:
    Run start(const QString &key);
    // The run under way, or a new one.
    Run joined();
    QCoro::Task<> follow(const Run &run, QCoro::Task<> walk);
    template <typename T> static QCoro::Task<T> answer(Run run, QCoro::Task<T> walk)
    {
        enter(run);
        try {
            T value = co_await std::move(walk);
            leave(run, true);
            co_return value;
        } catch (...) {
            leave(run, false);
            throw;
        }
    }
    static QCoro::Task<> answer(Run run, QCoro::Task<> walk);
    // A walk awaited by its caller begins and returns; the last to return ends the run, and tells
    // finished() when it returned.
    static void enter(const Run &run);
    static void leave(const Run &run, bool returned);

    Pace *m_pace;
    std::shared_ptr<Detail::RunState> m_current;
};

} // namespace Zarvel
