#pragma once

#include "core/http.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

// Reads the newest public reviews of an app in a country, four feed pages at most.
class ReviewsLoad : public QObject
{
    Q_OBJECT

public:
    explicit ReviewsLoad(Net net, QObject *parent = nullptr);

    // Loads the app's reviews in the country, ending the load before; returns at once.
    void start(qint64 appId, const QString &country);
    // Ends the load; nothing of it arrives.
    void stop();
    // Whether the newest load, running or done, is the one for the app and country.
    bool isFor(qint64 appId, const QString &country) const;

Q_SIGNALS:
    // The reviews in feed order, newest first.
    void loaded(const QList<Zarvel::Review> &reviews);
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    static QString keyOf(qint64 appId, const QString &country);
    QCoro::Task<> load(Run run, qint64 appId, QString country);

    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
