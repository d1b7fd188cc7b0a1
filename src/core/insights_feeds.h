#pragma once

#include "http.h"
#include "model.h"
#include "store_records.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

// Readers of the public store feeds that the search and lookup services do not cover: customer
// reviews, chart positions and the apps a store page lists as bought together. None fails: every
// failure gives an empty or absent result. None looks at the HTTP status or retries. Each goes through the
// client it is given and takes an optional context: destroying it cancels the request in flight.
//
// The analysis library adds its own operations to the same namespace (analysis/insights.h).
namespace Zarvel::Insights {

// An app's 1-based positions in its category's chart and in the overall chart of a country.
struct ChartRank
{
    std::optional<qint64> category;
    std::optional<qint64> overall;

    bool operator==(const ChartRank &) const = default;
};

// The newest reviews of an app, page after page in feed order, up to `pages` pages. Paging stops
// at the first page that fails or has no entries, keeping what earlier pages gave.
QCoro::Task<QList<Review>> reviews(Http::Client &http, qint64 appId, QString country, int pages,
                                   QPointer<QObject> context = {});

// The app's positions in the top-200 chart of `genreId` and in the overall one, both read at once.
// Without a genre both positions come from the overall chart. The chart is the free or paid one of
// the Mac or iPhone store.
QCoro::Task<ChartRank> chartRank(Http::Client &http, qint64 appId, std::optional<qint64> genreId,
                                 QString country, bool free, bool mac, QPointer<QObject> context = {});

// The records of the apps that the app's store page lists as bought together with it, in page
// order, each once and never the app itself; at most 30.
QCoro::Task<QList<StoreApp>> alsoLike(Http::Client &http, qint64 appId, QString country, Platform platform,
                                      QPointer<QObject> context = {});

} // namespace Zarvel::Insights
