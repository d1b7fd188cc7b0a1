#pragma once

#include "services/secret_store.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QTimer>

#include <QCoroTimer>

#include <chrono>
#include <optional>

namespace Zarvel::Test {

// Secrets in memory that answer as the desktop's service does: every operation first returns to its
// caller and ends on a later turn of the event loop, in the order the operations began. While
// `held`, new operations wait for release(). Lookups are counted; lookups fail and changes are refused
// on demand.
// Release every operation before the store goes.
class FakeSecretStore : public SecretStore
{
public:
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString account) override
    {
        ++reads;
        co_await turn();
        if (failedReads.value(service) > 0) {
            --failedReads[service];
            co_return std::nullopt;
        }
        co_return items.value({service, account});
    }

    QCoro::Task<bool> remove(QString service, QString account) override
    {
        co_await turn();
        if (refuseRemove)
            co_return false;
        items.remove({service, account});
        co_return true;
    }

    QCoro::Task<bool> write(QString service, QString account, QString secret) override
    {
        co_await turn();
        if (refuseWrite)
            co_return false;
        items.insert({service, account}, secret.toUtf8());
        co_return true;
    }

    // Operations begun and not answered yet.
    qsizetype waiting() const { return m_waiting.size(); }

    // The waiting operations answer on the next turns of the loop, in the order they began.
    void release()
    {
        for (QTimer *timer : std::as_const(m_waiting))
            timer->start(0);
    }

    QHash<QPair<QString, QString>, QByteArray> items;
    int reads = 0;
    // How many of the next lookups under each service fail, as with a locked keyring.
    QHash<QString, int> failedReads;
    bool held = false;
    bool refuseRemove = false;
    bool refuseWrite = false;

private:
    QCoro::Task<> turn()
    {
        // A held operation's timer is started again at once by release().
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(held ? std::chrono::hours(1) : std::chrono::hours(0));
        m_waiting.append(&timer);
        co_await timer;
        m_waiting.removeOne(&timer);
    }

    QList<QTimer *> m_waiting;
};

} // namespace Zarvel::Test
