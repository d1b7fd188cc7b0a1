#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"
#include "core/store_records.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Store;

// Keyword opportunities: searches an app's terms one at a time and rates how popular each term is
// and how weak its top ten are; also reads the app's own rating figures.
class OpportunityScan : public QObject
{
    Q_OBJECT

public:
    // One analysed term; the term is its identity.
    struct Row
    {
        QString term;
        qint64 popularity = 0;
        double avgRating = 0;
        qint64 avgReviews = 0;
        qint64 weakestReviews = 0;
        double weakestRating = 0;
        qint64 staleDays = 0;
        std::optional<qint64> myRank;

        // 0 to 100: low ratings, few ratings and old versions in the top ten.
        qint64 weakness() const;
        qint64 score() const { return (popularity + weakness()) / 2; }
        bool operator==(const Row &) const = default;
    };
    // The app's own average rating and rating count.
    struct Mine
    {
        double rating = 0;
        qint64 count = 0;
        bool operator==(const Mine &) const = default;
    };

    OpportunityScan(Store &store, Net net, QObject *parent = nullptr);

    // A row from a search's results; absent when the search found nothing.
    static std::optional<Row> analyse(const QString &term, const QList<StoreApp> &results, qint64 appId,
                                      const QDateTime &now);

    // Scans the terms for the app alongside any scan already running; returns at once.
    void start(QStringList terms, TrackedApp app);
    // Ends every running scan.
    void stop();
    bool running() const { return m_runner.active(); }

    // Looks the app up, ending the lookup before; nothing is looked up without an app.
    void loadMine(std::optional<qint64> appId);

Q_SIGNALS:
    // A scan searches its term at `index`, 1-based, of `total`.
    void searching(qsizetype index, qsizetype total);
    void analysed(const Zarvel::OpportunityScan::Row &row);
    // Every scan is done.
    void finished();
    void mineLoaded(const Zarvel::OpportunityScan::Mine &mine);
    // A run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, QStringList terms, TrackedApp app);
    QCoro::Task<> lookUp(Run run, qint64 appId);

    Store &m_store;
    Http::Client &m_http;
    // One run carries every scan started while it goes, so that stop() ends them all.
    Runner m_runner;
    Runner m_mineRunner;
};

} // namespace Zarvel
