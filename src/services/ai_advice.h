#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Keychain;
class Store;

// The AI assistant's actions on the selected app: each gathers the app's data into its prompt and
// asks Claude once, one action at a time. The answers are paid for, so they outlive the page that
// asked: they stay, by action, until the selected app changes, and an answer that arrives after
// that change is still kept under its action.
class AIAdvice : public QObject
{
    Q_OBJECT

public:
    // `keychain` holds the Claude key and must outlive the advice.
    AIAdvice(Store &store, Net net, Keychain &keychain, QObject *parent = nullptr);

    // The answers by action id.
    QMap<QString, QString> results() const { return m_results; }
    // The action whose request is under way.
    std::optional<QString> running() const;
    // The last failure's message.
    std::optional<QString> error() const { return m_error; }

    // Starts the action for the selected app; does nothing without one or while an action runs.
    void run(const QString &id);

Q_SIGNALS:
    // The results, the running action or the error changed.
    void changed();

private:
    void appChanged();
    QCoro::Task<> ask(Run run, QString id, TrackedApp app);

    Store &m_store;
    Http::Client &m_http;
    Keychain &m_keychain;
    Runner m_runner;
    QMap<QString, QString> m_results;
    std::optional<QString> m_error;
    std::optional<qint64> m_appId;
};

} // namespace Zarvel
