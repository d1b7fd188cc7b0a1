#pragma once

#include "core/model.h"
#include "core/net.h"
#include "core/run.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

namespace Zarvel {

class Store;

// One keyword's rank in today's search of its term. The searches run side by side on a run of its
// own: destroying it ends them.
class RankCheck final : public QObject
{
    Q_OBJECT

public:
    RankCheck(Store &store, Net net, QObject *parent = nullptr);

    // Searches the keyword's term (200 results) and returns the keyword with today's rank point,
    // rivals' ranks and estimates; nothing when the search failed, and then nothing changed. Keeps
    // the day's top ten in the store's data itself. Saves nothing.
    QCoro::Task<std::optional<TrackedKeyword>> check(TrackedKeyword keyword, Platform platform);

private:
    QCoro::Task<std::optional<TrackedKeyword>> measure(Run run, TrackedKeyword keyword, Platform platform);

    Store &m_store;
    Http::Client &m_http;
    Runner m_runner;
};

} // namespace Zarvel
