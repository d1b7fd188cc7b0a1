#pragma once

#include "error.h"
#include "http.h"
#include "model.h"
#include "store_records.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The client of the public App Store services: stateless operations that each make their own
// requests and hand back plain values. None looks at the HTTP status or retries.
//
// `search` and `lookup` throw Http::TransportError or StoreAPI::DecodingError; the other
// operations fold every failure into an empty result. Each network operation goes through the
// client it is given and takes an optional context: destroying it cancels the request in flight.
namespace Zarvel::StoreAPI {

// An answer that is not what the service describes (an error page, an empty body, a bad row).
class DecodingError : public Error
{
public:
    DecodingError();
};

// The apps of a store search for the term, in answer order (the first holds rank 1).
QCoro::Task<QList<StoreApp>> search(Http::Client &http, QString term, QString country, Platform platform,
                                    int limit, QPointer<QObject> context = {});
// The app's record in a country, absent when the store does not sell it there. A record without
// ratings takes its rating count and average from a search by its name, when that finds it.
// In the client's demo mode the built-in demo record answers, without the network.
QCoro::Task<std::optional<StoreApp>> lookup(Http::Client &http, qint64 id, QString country,
                                            QPointer<QObject> context = {});
// Up to 25 apps of a developer, in answer order.
QCoro::Task<QList<StoreApp>> developerApps(Http::Client &http, qint64 artistId, QString country,
                                           Platform platform, QPointer<QObject> context = {});
// The country's top-free chart as app records, in chart order.
QCoro::Task<QList<StoreApp>> topFree(Http::Client &http, QString country, int limit,
                                     QPointer<QObject> context = {});
// An App Store id in what a user typed or pasted: a bare number, or "id" and six or more digits
// inside other text such as a store link.
std::optional<qint64> parseID(const QString &text);

// Search phrases for a seed: up to 15 of the store's own hints, or else up to 12 phrases made from
// the names a search returns; empty when both fail.
QCoro::Task<QStringList> suggestions(Http::Client &http, QString seed, QString country, Platform platform,
                                     QPointer<QObject> context = {});
// The "X-Apple-Store-Front" value of a country, "143441,29" for any country without its own number.
QString storefront(const QString &country);
// 0 to 100 from the rating counts of the top ten results of one search.
int difficulty(const QList<StoreApp> &results);
// 5 to 100 from the number of results, the leaders' rating counts and the term's word count.
int popularityEstimate(const QList<StoreApp> &results, const QString &term);
// Words and word pairs of an app's name and description as keyword candidates, best first.
QStringList candidateTerms(const QString &name, const std::optional<QString> &description, int max);

} // namespace Zarvel::StoreAPI
