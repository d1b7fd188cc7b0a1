#pragma once

#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QList>
#include <QObject>

#include <QCoroTask>

namespace Zarvel {

class Store;

// The store records of the apps whose screenshots stand side by side: looked up one after another
// in the store's country, the selected app's record first.
class ScreenshotLoad : public QObject
{
    Q_OBJECT

public:
    ScreenshotLoad(Store &store, Net net, QObject *parent = nullptr);

    // Looks the apps up, ending the load before; returns at once, or after `loaded` when there is
    // nothing to look up.
    void start(QList<qint64> ids);

Q_SIGNALS:
    // The records found; an app the store does not answer for has none.
    void loaded(const QList<Zarvel::StoreApp> &apps);
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, QList<qint64> ids);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
