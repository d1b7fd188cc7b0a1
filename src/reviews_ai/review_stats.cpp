/*
 * Turns reviews into the figures the reviews page shows: tone classes, two-decimal texts, totals
 * and the star filter. These are plain functions without shared state; ReviewStats::of scores each
 * review through reviewSentiment, as the card's dot does.
 */
#include "review_stats.h"

#include "core/l10n.h"
#include "services/sentiment.h"
#include "ui/ds.h"

#include <charconv>

namespace Zarvel {

namespace {
constexpr double classBoundary = 0.15;

// Locale-free fixed notation, rounded as printf rounds.
QString fixed2(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the length is taken from the end pointer it returns.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}
} // namespace

SentimentClass SentimentClass::of(double score)
{
    // Both bounds belong to the coloured classes: 0.15 is positive, −0.15 negative, 0.14 neutral.
    if (score >= classBoundary)
        return {QStringLiteral("face.smiling"), tx("Olumlu"), DS::up()};
    if (score <= -classBoundary)
        return {QStringLiteral("face.dashed"), tx("Olumsuz"), DS::down()};
    return {QStringLiteral("minus.circle"), tx("Nötr"), QColor(Qt::gray)};
}

double reviewSentiment(const Review &review)
{
    return Sentiment::score(review.title + QStringLiteral(". ") + review.body);
}

QString decimal2(double value)
{
    return fixed2(value);
}

QString signedDecimal2(double value)
{
    const QString text = fixed2(value);
    // Zero gets a plus, "+0.00", while −0.001 keeps its minus as "-0.00".
    return text.startsWith(u'-') ? text : u'+' + text;
}

ReviewStats ReviewStats::of(const QList<Review> &reviews)
{
    ReviewStats stats;
    stats.count = reviews.size();
    // Leaves before the divisions by the count; an empty list has zeros and no newest date.
    if (reviews.isEmpty())
        return stats;
    double ratings = 0;
    double sentiments = 0;
    for (const Review &review : reviews) {
        ratings += review.rating;
        sentiments += reviewSentiment(review);
        if (review.rating <= 2)
            ++stats.lowCount;
        // Keeps the index inside the array. A rating of 0 would count as low and in the mean, but
        // in no star row.
        if (review.rating >= 1 && review.rating <= 5)
            ++stats.starCounts[review.rating - 1];
    }
    const double n = double(reviews.size());
    stats.meanRating = ratings / n;
    stats.lowShare = double(stats.lowCount) / n;
    stats.meanSentiment = sentiments / n;
    stats.newest = reviews.first().date;
    return stats;
}

QList<Review> withStars(const QList<Review> &reviews, int stars)
{
    if (stars == 0)
        return reviews;
    QList<Review> shown;
    for (const Review &review : reviews) {
        if (review.rating == stars)
            shown.append(review);
    }
    return shown;
}

} // namespace Zarvel
