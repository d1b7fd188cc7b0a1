#include "store.h"

#include "graphemes.h"
#include "insights_feeds.h"
#include "l10n.h"
#include "store_api.h"

#include <QPointer>

#include <algorithm>

namespace Zarvel {

namespace {

constexpr int nameCharacters = 25;

// The map of a field of the data, made empty when absent.
template <typename T> T &present(std::optional<T> &field)
{
    if (!field)
        field.emplace();
    return *field;
}

// Keeps one snapshot a day: a second one on the same day takes the place of the first. Returns the
// listing-change line when the listing differs from the newest snapshot.
std::optional<QString> keepSnapshot(AppData &data, qint64 appId, const StoreApp &record, Date now)
{
    const MetaSnapshot snapshot{now,
                                record.trackName,
                                record.version,
                                record.description,
                                record.releaseNotes,
                                record.formattedPrice,
                                record.averageUserRating,
                                record.userRatingCount,
                                record.screenshotUrls,
                                record.primaryGenreName};
    QList<MetaSnapshot> &list = present(data.snapshots)[appId];
    if (list.isEmpty()) {
        list.append(snapshot);
        return std::nullopt;
    }
    std::optional<QString> line;
    const QList<ListingChange> changes = snapshot.changes(list.last());
    if (!changes.isEmpty()) {
        QStringList labels;
        for (const ListingChange &change : changes)
            labels.append(change.label);
        line = fill(tx("%@ · değişenler: %@"), Graphemes::left(record.trackName, nameCharacters),
                    labels.join(QStringLiteral(", ")));
    }
    if (list.last().date.isSameDay(now))
        list.last() = snapshot;
    else
        list.append(snapshot);
    return line;
}

// Keeps one chart point a day for each country.
void keepChartPoint(AppData &data, qint64 appId, const ChartPoint &point)
{
    QList<ChartPoint> &list = present(data.charts)[appId];
    list.removeIf([&point](const ChartPoint &kept) {
        return kept.country == point.country && kept.date.isSameDay(point.date);
    });
    list.append(point);
}

// Remembers the newest review. Returns the new-review line when reviews arrived since the one
// remembered before; the first reading of an app reports nothing.
std::optional<QString> keepNewestReview(AppData &data, qint64 appId, const QString &name,
                                        const QList<Review> &reviews)
{
    QMap<qint64, QString> &newest = present(data.lastReviewIds);
    std::optional<QString> line;
    if (const auto known = newest.constFind(appId); known != newest.cend()) {
        const auto end = std::find_if(reviews.cbegin(), reviews.cend(),
                                      [&known](const Review &review) { return review.id == *known; });
        const qint64 count = end - reviews.cbegin();
        const qint64 low =
            std::count_if(reviews.cbegin(), end, [](const Review &review) { return review.rating < 3; });
        const QString shortName = Graphemes::left(name, nameCharacters);
        if (count > 0 && low == 0)
            line = fill(tx("%@ · yeni yorum: %lld"), shortName, count);
        else if (count > 0)
            line = fill(tx("%@ · yeni yorum: %lld, 1-2 yıldızlı: %lld"), shortName, count, low);
    }
    if (!reviews.isEmpty())
        newest.insert(appId, reviews.first().id);
    return line;
}

} // namespace

QCoro::Task<QStringList> Store::trackMeta(TrackedApp app)
{
    const QPointer<Store> self(this);
    QStringList lines;
    std::optional<StoreApp> record;
    try {
        record = co_await StoreAPI::lookup(app.id, country(), this, m_demo);
    } catch (const Error &) {
    }
    if (!self || !record)
        co_return lines;
    if (std::optional<QString> line = keepSnapshot(m_data, app.id, *record, Date::fromDateTime(now())))
        lines.append(*line);

    // The point is kept under the country its chart was read in, also when the country changes
    // while the charts are under way.
    const QString chartCountry = country();
    const bool free = record->price.value_or(0) == 0;
    const Insights::ChartRank rank = co_await Insights::chartRank(
        app.id, record->primaryGenreId, chartCountry, free, app.platform == Platform::mac, this);
    if (!self)
        co_return lines;
    keepChartPoint(m_data, app.id,
                   ChartPoint{Date::fromDateTime(now()), chartCountry,
                              record->primaryGenreName.value_or(QString()), rank.category, rank.overall});

    const QList<Review> reviews = co_await Insights::reviews(app.id, country(), 1, this);
    if (!self)
        co_return lines;
    if (std::optional<QString> line = keepNewestReview(m_data, app.id, record->trackName, reviews))
        lines.append(*line);
    co_return lines;
}

} // namespace Zarvel
