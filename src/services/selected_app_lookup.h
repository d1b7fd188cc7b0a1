#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Store;

// The selected app's current store record in the store's country. A lookup for another app or
// country ends the one before.
class SelectedAppLookup : public QObject
{
    Q_OBJECT

public:
    SelectedAppLookup(Store &store, Net net, QObject *parent = nullptr);

    // Looks the selected app up, ending the lookup before; with no app selected nothing is asked.
    void start();
    // Ends the lookup under way; the next start always asks again.
    void stop();
    // Whether the selected app or the country differs from the last start's, or it was stopped.
    bool stale() const;
    // What the record depends on: the selected app's id (0 for none) and the country, as "42tr".
    QString key() const;

Q_SIGNALS:
    // Absent when the lookup failed or the store knows no such app.
    void found(const std::optional<Zarvel::StoreApp> &record);
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> lookUp(Run run, std::optional<TrackedApp> app, QString country);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
