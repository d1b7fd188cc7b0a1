#pragma once

#include <QHash>
#include <QLatin1String>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class SecretStore;

// The user's secrets in a secret store (service "Zarvel"), read at most once per name and run and
// then served from memory. The application makes one over the store its entry chose and hands it to
// every user. Main thread only; the store's answers come through the event loop.
class Keychain : public QObject
{
    Q_OBJECT

public:
    // The name under which the Claude API key is kept.
    static constexpr QLatin1String claudeKey{"anthropic"};

    // `store` must outlive the keychain and every operation it started.
    explicit Keychain(SecretStore &store, QObject *parent = nullptr);

    // The secret stored under `name`, or the empty text. On the first miss of a run, a secret the
    // product kept under its earlier service name is copied forward (and left in place). A store that
    // cannot answer gives the empty text too, but is asked again by the next call. The keychain must
    // outlive the call.
    QCoro::Task<QString> get(QString name);

    // What this run knows of `name` without asking the secret store: nothing until a get() of it or
    // a kept set() of it has ended.
    std::optional<QString> known(const QString &name) const;

    // Whether this run knows a secret under `name`. Views draw from this and have get() read the store
    // once; they never hold the secret itself.
    bool has(const QString &name) const;

    // Stores `value` under `name`, replacing any earlier secret; the empty text deletes it. This run
    // uses the new value once the secret store has kept it; false, and the earlier secret stays, when
    // the store did not. The keychain must outlive the call.
    [[nodiscard]] QCoro::Task<bool> set(QString value, QString name);

    // The secret stored under `name`, or under the earlier service name; read from the store now,
    // without this run's cache, and never copied. The empty text when the store cannot answer.
    QCoro::Task<QString> lookUp(QString name);

Q_SIGNALS:
    // What this run knows of `name` changed: views that draw from has() read it again.
    void changed(const QString &name);

private:
    void remember(const QString &name, const QString &value);

    SecretStore &m_store;
    // An empty entry means the name was looked up and nothing is stored.
    QHash<QString, QString> m_cache;
    // How many set()s of each name have begun: a lookup that saw one begin reads again.
    QHash<QString, quint64> m_sets;
};

} // namespace Zarvel
