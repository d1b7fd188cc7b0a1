#pragma once

#include "core/date.h"
#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Store;

// Every tracked app's release row: its store record in the store's country, looked up one app
// after another, beside the version changes its stored snapshots saw. A newer build ends the one
// before.
class ReleaseCadenceLoad : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        qint64 id = 0;
        QString name;
        QString version;
        std::optional<qint64> lastDays;
        // When the stored snapshots saw the version change, oldest first.
        QList<Date> seen;
        QString notes;
        bool operator==(const Row &) const = default;
    };

    ReleaseCadenceLoad(Store &store, Net net, QObject *parent = nullptr);

    // The snapshot dates at which the version differed from the snapshot before.
    static QList<Date> versionChanges(const QList<MetaSnapshot> &snapshots);

    // Builds the rows, ending the build before; returns at once.
    void start();

Q_SIGNALS:
    // Every tracked app's row in stored order, once the last lookup is done.
    void built(const QList<Zarvel::ReleaseCadenceLoad::Row> &rows);
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> build(Run run);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
