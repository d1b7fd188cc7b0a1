#pragma once

#include "core/store_records.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Zarvel {

// The tone class of a sentiment score: positive from 0.15 up, negative from −0.15 down.
struct SentimentClass
{
    QString symbol;
    // Interface text, already translated.
    QString label;
    QColor color;

    static SentimentClass of(double score);
};

// The sentiment of a public review: its title and body read as one text.
double reviewSentiment(const Review &review);

// "%.2f" and "%+.2f" with a full stop in every language.
QString decimal2(double value);
QString signedDecimal2(double value);

// What the reviews page sums up over the loaded reviews, whatever the star filter.
struct ReviewStats
{
    qsizetype count = 0;
    double meanRating = 0;
    qsizetype lowCount = 0;
    double lowShare = 0;
    double meanSentiment = 0;
    // The first review's date: the feed lists the newest first.
    std::optional<Date> newest;
    // Reviews with 1 to 5 stars, at index stars − 1.
    std::array<qsizetype, 5> starCounts{};

    static ReviewStats of(const QList<Review> &reviews);
};

// The reviews with exactly `stars` stars, in order; all of them for 0.
QList<Review> withStars(const QList<Review> &reviews, int stars);

} // namespace Zarvel
