#include "run.h"

#include <QTimer>

#include <QCoroTimer>

namespace Zarvel {

namespace Detail {

struct RunState
{
    Pace *pace = nullptr;
    QString key;
    bool ended = false;
    // Requests hang on it; deleting it aborts them (their end is queued, never inside the delete).
    QPointer<QObject> context = new QObject;
    // The rest in progress, if any.
    QTimer *pause = nullptr;

    ~RunState() { end(); }

    void end()
    {
        if (ended)
            return;
        ended = true;
        delete context.data();
        // The waiting coroutine resumes on the next turn of the event loop and meets its end there.
        if (pause)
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

} // namespace

QObject *Run::context() const
{
    return m_state->context;
}

bool Run::ended() const
{
    return m_state->ended;
}

void Run::check() const
{
    if (m_state->ended)
        throw RunEnded{};
}

QCoro::Task<> Run::operator()(QCoro::Task<> task) const
{
    const Run self = *this;
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    self.check();
    if (error)
        std::rethrow_exception(error);
}

QCoro::Task<> Run::pause(std::chrono::milliseconds duration) const
{
    const Run self = *this;
    self.check();
    QTimer timer;
    timer.setSingleShot(true);
    self.m_state->pause = &timer;
    self.m_state->pace->begin(timer, duration);
    co_await timer;
    self.m_state->pause = nullptr;
    self.check();
}

Runner::Runner(Pace *pace) : m_pace(pace ? pace : &realPace()) {}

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
    return Run(m_current);
}

std::optional<Run> Runner::startIfChanged(const QString &key)
{
    if (active() && m_current->key == key)
        return std::nullopt;
    return start(key);
}

void Runner::stop()
{
    if (m_current)
        m_current->end();
    m_current.reset();
}

bool Runner::active() const
{
    return m_current && !m_current->ended;
}

QString Runner::key() const
{
    return m_current ? m_current->key : QString();
}

} // namespace Zarvel
