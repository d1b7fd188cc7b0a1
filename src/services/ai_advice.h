#pragma once

#include "core/model.h"
#include "core/run.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class Keychain;
class Store;

// One action of the AI assistant: gathers the app's data into the action's prompt, then asks
// Claude once.
class AIAdvice : public QObject
{
    Q_OBJECT

public:
    // `keychain` holds the Claude key and must outlive the advice.
    AIAdvice(Store &store, Keychain &keychain, QObject *parent = nullptr);

    // Starts the action for the app, ending the one before; returns at once.
    void start(const QString &id, const TrackedApp &app);
    // The running action goes on to its end, but ends in dropped() instead of its outcome.
    void dropOutcome();

Q_SIGNALS:
    // The action ended with Claude's answer.
    void answered(const QString &id, const QString &answer);
    // The action ended in a failure with this description.
    void failed(const QString &message);
    // The action ended after dropOutcome().
    void dropped();

private:
    QCoro::Task<> ask(Run run, QString id, TrackedApp app);

    Store &m_store;
    Keychain &m_keychain;
    Runner m_runner;
    bool m_drop = false;
};

} // namespace Zarvel
