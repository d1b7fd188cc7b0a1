#include "ai_advice.h"

#include "ai_prompts.h"
#include "claude.h"
#include "core/error.h"
#include "core/store.h"

#include <optional>

namespace Zarvel {

AIAdvice::AIAdvice(Store &store, Keychain &keychain, QObject *parent)
    : QObject(parent), m_store(store), m_keychain(keychain), m_runner(store.pace())
{
}

void AIAdvice::start(const QString &id, const TrackedApp &app)
{
    m_drop = false;
    ask(m_runner.start(id), id, app);
}

void AIAdvice::dropOutcome()
{
    m_drop = true;
}

QCoro::Task<> AIAdvice::ask(Run run, QString id, TrackedApp app)
{
    try {
        std::optional<QString> answer;
        QString failure;
        try {
            const QString prompt = co_await run(AIPrompts::build(id, app, &m_store, run));
            answer = co_await run(Claude::ask(m_store.http(), m_keychain, AIPrompts::systemText(), prompt,
                                              AIPrompts::effort(id), run.context()));
        } catch (const Error &error) {
            failure = error.message();
        }
        if (m_drop)
            Q_EMIT dropped();
        else if (answer)
            Q_EMIT answered(id, *answer);
        else
            Q_EMIT failed(failure);
    } catch (const RunEnded &) {
    }
}

} // namespace Zarvel
