#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zarvel {

// The newest load of a page keyed on what it shows (an app, a country, a term). A new key, an
// explicit cancel or the owner's end destroys the load's context object, which aborts the requests
// that were given it, and makes its generation stale, so a late answer is dropped.
//
//   const quint64 generation = m_load.begin(key);
//   auto answer = co_await StoreAPI::lookup(id, country, m_load.context());
//   if (!self || !m_load.isCurrent(generation)) co_return;
class KeyedLoad
{
public:
    explicit KeyedLoad(QObject *owner);
    ~KeyedLoad();
    KeyedLoad(const KeyedLoad &) = delete;
    KeyedLoad &operator=(const KeyedLoad &) = delete;

    // Starts a load for the key, dropping the one before; returns its generation.
    quint64 begin(const QString &key = {});
    // Starts a load only when the key differs from the current one; true when it did.
    bool beginIfChanged(const QString &key);
    // Drops the current load; the key is forgotten, so the next begin always starts.
    void cancel();

    // Hand this to network calls: it lives as long as the current load.
    QObject *context() const { return m_context; }
    bool isCurrent(quint64 generation) const { return m_context && generation == m_generation; }
    // Whether a load was started and not cancelled.
    bool active() const { return !m_context.isNull(); }
    QString key() const { return m_key; }

private:
    QObject *m_owner;
    QPointer<QObject> m_context;
    QString m_key;
    quint64 m_generation = 0;
};

} // namespace Zarvel
