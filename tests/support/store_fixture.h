#pragma once

#include "core/net.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "core/store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QTest>

#include <memory>

// A store in a temporary home holding the data a test hands it, asking the fake services.
class StoreFixture
{
public:
    // True once the store holds the data and has saved it.
    // With `iCloud` the "useICloud" preference is on before the store reads it (no iCloud Drive
    // folder exists in the temporary home).
    bool start(const Zarvel::AppData &data, std::optional<qint64> selected = std::nullopt,
               bool iCloud = false)
    {
        // The old home goes first: it puts back the folders it found when it was made.
        m_store.reset();
        m_home.reset();
        m_home = std::make_unique<Zarvel::Test::TempHome>();
        if (iCloud)
            m_home->preferences().setValue(QStringLiteral("useICloud"), true);
        m_store = std::make_unique<Zarvel::Store>(m_home->preferences());
        m_store->mutableData() = data;
        m_store->setSelectedAppId(selected);
        m_store->save();
        m_store->flush();
        return true;
    }

    Zarvel::Store &store() { return *m_store; }
    // The client aimed at the fake services, resting at the pace set last (real timers without one).
    Zarvel::Net net() { return {m_services->client(), m_pace}; }
    // Held until the test sets another: every later net() rests at it.
    void setPace(Zarvel::Pace *pace) { m_pace = pace; }
    Zarvel::Preferences &preferences() { return m_home->preferences(); }
    Zarvel::Test::FakeServices &services() { return *m_services; }
    Zarvel::Test::FakeHttpServer &server() { return m_services->server(); }
    // Fresh services for the next start, for a test that wants a clean server each time; the store
    // on the old ones goes first.
    Zarvel::Test::FakeServices &renewServices()
    {
        m_store.reset();
        m_services = std::make_unique<Zarvel::Test::FakeServices>();
        return *m_services;
    }

private:
    // Made first and gone last: the store holds its client.
    std::unique_ptr<Zarvel::Test::FakeServices> m_services = std::make_unique<Zarvel::Test::FakeServices>();
    std::unique_ptr<Zarvel::Test::TempHome> m_home;
    std::unique_ptr<Zarvel::Store> m_store;
    Zarvel::Pace *m_pace = nullptr;
};

using Zarvel::Test::trackedApp;
using Zarvel::Test::trackedKeyword;
