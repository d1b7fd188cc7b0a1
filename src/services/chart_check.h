#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>

#include <QCoroTask>

namespace Zarvel {

class Store;

// Records what the store shows of an app today in the current country (its listing, its chart
// positions, its newest review) and saves.
class ChartCheck : public QObject
{
    Q_OBJECT

public:
    ChartCheck(Store &store, Net net, QObject *parent = nullptr);

    // Checks the app, ending the check before; returns at once.
    void start(TrackedApp app);
    // Ends the check; nothing of it is recorded after.
    void stop();
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // The check is saved.
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> check(Run run, TrackedApp app);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
