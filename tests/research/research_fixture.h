#pragma once

#include "core/store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace Zarvel::Test {

// A search or lookup answer of the given rows.
inline QByteArray answer(const QList<QJsonObject> &rows)
{
    QJsonArray results;
    for (const QJsonObject &row : rows)
        results.append(row);
    return QJsonDocument(QJsonObject{{QStringLiteral("resultCount"), results.size()},
                                     {QStringLiteral("results"), results}})
        .toJson();
}

inline QJsonObject storeRow(qint64 id, const QString &name, std::optional<qint64> ratings = std::nullopt,
                            std::optional<double> rating = std::nullopt)
{
    QJsonObject row{{QStringLiteral("trackId"), id}, {QStringLiteral("trackName"), name}};
    if (ratings)
        row.insert(QStringLiteral("userRatingCount"), *ratings);
    if (rating)
        row.insert(QStringLiteral("averageUserRating"), *rating);
    return row;
}

// A temporary home, fake services with one server for every host, and a store that reads
// the data the test hands it.
class ResearchFixture
{
public:
    ResearchFixture()
    {
        m_home = std::make_unique<TempHome>();
        m_services = std::make_unique<FakeServices>();
        m_server = &m_services->server();
    }
    ~ResearchFixture()
    {
        // Lets closed pages' scans end and their dropped widgets go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_tracker.reset();
        m_store.reset();
        m_services.reset();
        m_home.reset();
    }
    Store &start(const AppData &data, std::optional<qint64> selected)
    {
        writeDataFile(data);
        m_tracker.reset();
        m_store = std::make_unique<Store>(m_home->preferences());
        m_tracker = std::make_unique<TrackerFixture>(*m_store, net());
        m_store->setSelectedAppId(selected);
        return *m_store;
    }
    FakeHttpServer &server() { return *m_server; }
    Store &store() { return *m_store; }
    // The client aimed at the fake services, resting at the pace set last.
    Net net() { return {m_services->client(), m_pace}; }
    void setPace(Pace *pace) { m_pace = pace; }
    Tracker &tracker() { return m_tracker->tracker; }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    Pace *m_pace = nullptr;
};

} // namespace Zarvel::Test
