#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Store;

// Searches the candidate terms of a rival's name and description one after another and finds the
// rival and the own app among the first 200 results of each.
class GapScan : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        QString term;
        std::optional<qint64> rival;
        std::optional<qint64> me;

        bool operator==(const Row &) const = default;
    };

    GapScan(Store &store, Net net, QObject *parent = nullptr);

    // Scans the rival against the own app on the own app's platform; returns at once.
    void start(TrackedApp rival, TrackedApp own);
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    // The search under way, 1-based, of `total`.
    void searching(qsizetype index, qsizetype total, const QString &term);
    // One term's row, in the order searched.
    void found(const Zarvel::GapScan::Row &row);
    // The last term was searched and rested after.
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, TrackedApp rival, TrackedApp own);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
