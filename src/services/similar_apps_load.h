#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class Store;

// The apps that the selected app's store page lists as bought together with it, in the store's
// country. A load for another app or country ends the one before.
class SimilarAppsLoad : public QObject
{
    Q_OBJECT

public:
    SimilarAppsLoad(Store &store, Net net, QObject *parent = nullptr);

    // Loads the selected app's list, ending the load before; with no app selected nothing loads.
    void start();
    // Whether the selected app or the country differs from the last start's.
    bool stale() const;

Q_SIGNALS:
    // The list in page order; empty when the page could not be read.
    void loaded(const QList<Zarvel::StoreApp> &apps);
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QString key() const;
    QCoro::Task<> fetch(Run run, std::optional<TrackedApp> app, QString country);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
