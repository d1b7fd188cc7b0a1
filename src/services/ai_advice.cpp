/*
 * Runs the assistant's actions one at a time and keeps their answers by action. run() launches
 * ask() on the runner, which builds the prompt, asks Claude and stores the answer; changed() tells
 * listeners to read the state again.
 */
#include "ai_advice.h"

#include "ai_prompts.h"
#include "claude.h"
#include "core/error.h"
#include "core/store.h"

namespace Zarvel {

AIAdvice::AIAdvice(Store &store, Net net, Keychain &keychain, QObject *parent)
    : QObject(parent), m_store(store), m_http(net.http), m_keychain(keychain), m_runner(net.pace),
      m_appId(store.selectedAppId())
{
    connect(&m_store, &Store::selectedAppChanged, this, &AIAdvice::appChanged);
    connect(&m_runner, &Runner::finished, this, &AIAdvice::changed);
    connect(&m_runner, &Runner::failed, this, [this](const QString &message) {
        m_error = message;
        Q_EMIT changed();
    });
}

void AIAdvice::run(const QString &id)
{
    const std::optional<TrackedApp> app = m_store.selectedApp();
    // Without this check a second action could start before the first has answered.
    if (!app || m_runner.active())
        return;
    m_error.reset();
    m_runner.launch(id, &AIAdvice::ask, this, id, *app);
    Q_EMIT changed();
}

std::optional<QString> AIAdvice::running() const
{
    return m_runner.active() ? std::optional<QString>(m_runner.key()) : std::nullopt;
}

void AIAdvice::appChanged()
{
    // A signal that leaves the same app selected must not throw the answers away.
    if (m_store.selectedAppId() == m_appId)
        return;
    m_appId = m_store.selectedAppId();
    // A request in flight goes on; its answer is kept like any other.
    m_results.clear();
    m_error.reset();
    Q_EMIT changed();
}

QCoro::Task<> AIAdvice::ask(Run run, QString id, TrackedApp app)
{
    const QString prompt = co_await run(AIPrompts::build(id, app, &m_store, &m_http, run));
    const QString answer = co_await run(Claude::ask(m_http, m_keychain, AIPrompts::systemText(), prompt,
                                                    AIPrompts::effort(id), run.context()));
    // Reached only when both steps above have returned; a repeated action replaces its earlier
    // answer.
    m_results.insert(id, answer);
}

} // namespace Zarvel
