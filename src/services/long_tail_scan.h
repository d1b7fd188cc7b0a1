#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel {

class Store;

// Long-tail terms of a seed: the store's hints for the seed and for the seed with each letter,
// asked one after another.
class LongTailScan : public QObject
{
    Q_OBJECT

public:
    LongTailScan(Store &store, Net net, QObject *parent = nullptr);

    // The seed, then the seed with a blank and each letter a to z: 27 queries.
    static QStringList queries(const QString &seed);

    // Scans the lower-case seed for the app's platform, ending the scan before; returns at once.
    void start(QString seed, TrackedApp app);
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // The query under way, 1-based, of `total`.
    void searching(qsizetype index, qsizetype total);
    // The hints that hold the seed, lower-cased, once each, in the order they were found; told
    // just before the scan finishes.
    void found(const QStringList &terms);
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, QString seed, TrackedApp app);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
