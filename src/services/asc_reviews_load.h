#pragma once

#include "core/net.h"
#include "core/run.h"
#include "services/app_store_connect.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

// Reads the developer's own reviews of an app from App Store Connect.
class ASCReviewsLoad : public QObject
{
    Q_OBJECT

public:
    explicit ASCReviewsLoad(Net net, QObject *parent = nullptr);

    // Loads the app's reviews, ending the load before; returns at once.
    void start(const Insights::ASCConfig &config, qint64 appId);
    // Ends the load; nothing of it arrives.
    void stop();
    // Whether the newest load, running or done, is the one for the app.
    bool isFor(qint64 appId) const;

Q_SIGNALS:
    // The app's reviews, newest first.
    void loaded(qint64 appId, const QList<Zarvel::ASCReview> &reviews);
    // The load failed with this description.
    void failed(qint64 appId, const QString &message);

private:
    QCoro::Task<> load(Run run, Insights::ASCConfig config, qint64 appId);

    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
