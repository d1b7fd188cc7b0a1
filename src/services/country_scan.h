#pragma once

#include "core/http.h"
#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

// Searches one term in every storefront, one after another, and rates each country as an opening.
class CountryScan : public QObject
{
    Q_OBJECT

public:
    struct Row
    {
        QString country;
        std::optional<qint64> rank;
        qint64 difficulty = 0;
        qint64 popularity = 0;

        // 0 to 100: popular and easy, lower where the app is already in the top ten.
        qint64 score() const;
        bool operator==(const Row &) const = default;
    };

    explicit CountryScan(Net net, QObject *parent = nullptr);

    // Scans the term for the app, ending the scan before; returns at once.
    void start(QString term, TrackedApp app);
    // Ends the scan; a search in flight still brings its row, and nothing follows it.
    void stop();
    bool running() const { return m_runner.active(); }

Q_SIGNALS:
    void scanned(const Zarvel::CountryScan::Row &row);
    // Every country is scanned.
    void finished();
    // The run failed with this message and ends; nothing more comes of it.
    void failed(const QString &message);

private:
    QCoro::Task<> walk(Run run, QString term, TrackedApp app);

    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
