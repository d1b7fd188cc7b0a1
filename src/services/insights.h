#pragma once

#include "core/model.h"
#include "core/store_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Zarvel::Insights {

// Rough download ranges and a revenue note from what is public about an app.
struct Estimate
{
    qint64 lifetimeLow = 0;
    qint64 lifetimeHigh = 0;
    // Both present or both absent.
    std::optional<qint64> dailyLow;
    std::optional<qint64> dailyHigh;
    QString revenueNote;
    // How the numbers were made, in the interface language.
    QString method;

    bool operator==(const Estimate &) const = default;
};

// snapshots oldest first; overallRank is the app's 1-based place in the store's overall chart.
Estimate estimate(const StoreApp &app, const QList<MetaSnapshot> &snapshots,
                  std::optional<qint64> overallRank, const QString &country);

// A proposed hidden keyword field and what did or did not fit into it.
struct KeywordFieldSuggestion
{
    QString field;
    QStringList used;
    // A word can appear more than once: each time it did not fit.
    QStringList dropped;

    bool operator==(const KeywordFieldSuggestion &) const = default;
};

// Comma-separated words of the keywords, best keywords first, leaving out words of the title and
// subtitle; at most limit user-perceived characters.
KeywordFieldSuggestion keywordField(const QList<TrackedKeyword> &keywords, const QString &title,
                                    const QString &subtitle, qsizetype limit);

} // namespace Zarvel::Insights
