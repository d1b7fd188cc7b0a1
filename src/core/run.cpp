#include "run.h"

#include "http.h"

#include <QList>
#include <QTimer>

#include <QCoroTimer>

namespace Zarvel {

namespace Detail {

struct RunState
{
    Pace *pace = nullptr;
    QString key;
    // Told how the run ends; null once it ended or was told to stop.
    Runner *owner = nullptr;
    bool ended = false;
    // Told to stop before its next step.
    bool winding = false;
    // The walks launched on it that have not returned.
    int walks = 0;
    // The requests' context: its end aborts them and refuses later ones.
    Http::Scope scope;
    // The rests in progress, one per resting walk.
    QList<QTimer *> pauses;

    ~RunState() { end(); }

    void end()
    {
        if (ended)
            return;
        ended = true;
        owner = nullptr;
        scope.end();
        cutPauses();
    }

    void windDown()
    {
        if (ended || winding)
            return;
        winding = true;
        owner = nullptr;
        scope.close();
        cutPauses();
    }

    // The resting walks resume on the next turn of the event loop and meet the end there.
    void cutPauses()
    {
        for (QTimer *pause : std::as_const(pauses))
            pause->start(0);
    }
};

} // namespace Detail

namespace {

Pace &realPace()
{
    static Pace pace;
    return pace;
}

// Awaits one walk of the run; the last walk to return ends the run and tells its owner.
QCoro::Task<> carry(std::shared_ptr<Detail::RunState> state, QCoro::Task<> walk)
{
    ++state->walks;
    std::optional<QString> failure;
    try {
        co_await std::move(walk);
    } catch (const RunEnded &) {
    } catch (const std::exception &error) {
        // An Error's what() is its message; anything else thrown still ends the run as failed.
        failure = QString::fromUtf8(error.what());
    }
    if (--state->walks > 0 && !failure)
        co_return;
    Runner *owner = state->owner;
    state->end();
    if (!owner)
        co_return;
    if (failure)
        Q_EMIT owner->failed(*failure);
    else
        Q_EMIT owner->finished();
}

} // namespace

QObject *Run::context() const
{
    return &m_state->scope;
}

bool Run::ended() const
{
    return m_state->ended;
}

void Run::check() const
{
    if (m_state->ended || m_state->winding)
        throw RunEnded{};
}

bool Run::winding() const
{
    return m_state->winding;
}

void Run::checkAfter(bool late) const
{
    if (m_state->ended || (late && m_state->winding))
        throw RunEnded{};
    m_state->pace->stepped();
}

QCoro::Task<> Run::operator()(QCoro::Task<> task) const
{
    const Run self = *this;
    const bool late = self.winding();
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    self.checkAfter(late);
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> Run::pause(std::chrono::milliseconds duration) const
{
    const Run self = *this;
    self.check();
    QTimer timer;
    timer.setSingleShot(true);
    self.m_state->pauses.append(&timer);
    self.m_state->pace->begin(timer, duration);
    co_await timer;
    self.m_state->pauses.removeOne(&timer);
    self.check();
    self.m_state->pace->stepped();
}

Runner::Runner(Pace *pace, QObject *parent) : QObject(parent), m_pace(pace ? pace : &realPace()) {}

Runner::~Runner()
{
    stop();
}

Run Runner::start(const QString &key)
{
    stop();
    m_current = std::make_shared<Detail::RunState>();
    m_current->pace = m_pace;
    m_current->key = key;
    m_current->owner = this;
    return Run(m_current);
}

Run Runner::joined()
{
    return active() ? Run(m_current) : start(QString());
}

QCoro::Task<> Runner::follow(const Run &run, QCoro::Task<> walk)
{
    return carry(run.m_state, std::move(walk));
}

QCoro::Task<> Runner::answer(Run run, QCoro::Task<> walk)
{
    enter(run);
    try {
        co_await std::move(walk);
    } catch (...) {
        leave(run, false);
        throw;
    }
    leave(run, true);
}

void Runner::enter(const Run &run)
{
    ++run.m_state->walks;
}

void Runner::leave(const Run &run, bool returned)
{
    const std::shared_ptr<Detail::RunState> &state = run.m_state;
    if (--state->walks > 0)
        return;
    Runner *owner = state->owner;
    state->end();
    if (owner && returned)
        Q_EMIT owner->finished();
}

void Runner::stop()
{
    if (m_current)
        m_current->end();
    m_current.reset();
}

void Runner::stopBeforeNext()
{
    // Kept, so that the owner's end still ends the step in flight.
    if (m_current)
        m_current->windDown();
}

bool Runner::active() const
{
    return m_current && !m_current->ended && !m_current->winding;
}

QString Runner::key() const
{
    return m_current && !m_current->winding ? m_current->key : QString();
}

} // namespace Zarvel
