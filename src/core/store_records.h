#pragma once

#include "date.h"
#include "model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Zarvel {

// One app as the public search and lookup services describe it; fields carry the services' own
// member names.
struct StoreApp
{
    qint64 trackId = 0;
    QString trackName;
    std::optional<QString> artworkUrl100;
    std::optional<QString> sellerName;
    std::optional<qint64> userRatingCount;
    std::optional<double> averageUserRating;
    std::optional<QString> description;
    std::optional<double> price;
    std::optional<qint64> artistId;
    std::optional<QString> primaryGenreName;
    std::optional<QString> kind;
    std::optional<QString> version;
    std::optional<QString> releaseNotes;
    std::optional<QStringList> screenshotUrls;
    std::optional<QStringList> ipadScreenshotUrls;
    std::optional<qint64> primaryGenreId;
    std::optional<QString> currentVersionReleaseDate;
    std::optional<QString> formattedPrice;
    std::optional<QString> fileSizeBytes;

    qint64 id() const { return trackId; }
    // The store the record belongs to, from its kind; absent for any other kind.
    std::optional<Platform> detectedPlatform() const;

    // One record on its own, without the answer's envelope.
    static std::optional<StoreApp> decode(const QByteArray &json);

    bool operator==(const StoreApp &) const = default;
};

// The answer envelope of the search and lookup services.
struct SearchResponse
{
    // In the service's order: for a search, the first row holds rank 1.
    QList<StoreApp> results;

    // Absent when the answer or any of its rows breaks the reading rules.
    static std::optional<SearchResponse> decode(const QByteArray &json);
    // Keeps the rows that read and drops the others; absent only when the envelope itself is bad.
    static std::optional<SearchResponse> decodeEachRow(const QByteArray &json);

    bool operator==(const SearchResponse &) const = default;
};

// One public customer review.
struct Review
{
    QString id;
    QString author;
    QString title;
    QString body;
    int rating = 0;
    QString version;
    // Absent when the feed gave no readable date.
    std::optional<Date> date;

    bool operator==(const Review &) const = default;
};

size_t qHash(const StoreApp &app, size_t seed = 0);
size_t qHash(const Review &review, size_t seed = 0);

} // namespace Zarvel
