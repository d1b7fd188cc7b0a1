#pragma once

#include "core/store.h"
#include "support/data_fixture.h"
#include "support/fake_http_server.h"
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

// A temporary home, a fake store server that every service host points at, and a store that reads
// the data the test hands it.
class ResearchFixture
{
public:
    ResearchFixture()
    {
        m_home = std::make_unique<TempHome>();
        m_server = std::make_unique<FakeHttpServer>();
        if (!m_server->listen())
            qFatal("fake server");
        for (const char *variable :
             {"ZARVEL_STORE_URL", "ZARVEL_MARKETING_URL", "ZARVEL_WEB_URL", "ZARVEL_HINTS_URL"})
            qputenv(variable, m_server->baseUrl().toUtf8());
    }
    ~ResearchFixture()
    {
        // Lets closed pages' scans end and their dropped widgets go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_tracker.reset();
        m_store.reset();
        m_server.reset();
        m_home.reset();
    }
    Store &start(const AppData &data, std::optional<qint64> selected)
    {
        writeDataFile(data);
        m_tracker.reset();
        m_store = std::make_unique<Store>(m_home->preferences());
        m_tracker = std::make_unique<TrackerFixture>(*m_store);
        m_store->setSelectedAppId(selected);
        return *m_store;
    }
    FakeHttpServer &server() { return *m_server; }
    Store &store() { return *m_store; }
    Tracker &tracker() { return m_tracker->tracker; }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
};

} // namespace Zarvel::Test
