#include "insights.h"

#include "core/l10n.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace Zarvel::Insights {

namespace {
// Downloads per rating, low and high.
constexpr qint64 perRatingLow = 30;
constexpr qint64 perRatingHigh = 100;
// What the developer keeps after the store's commission.
constexpr double developerShare = 0.7;
// The store's figures are clamped to these before any product, so none can overflow.
constexpr qint64 maxRatingCount = 10'000'000'000;
constexpr double maxPrice = 10'000;

qint64 ratingCount(std::optional<qint64> count)
{
    return std::clamp<qint64>(count.value_or(0), 0, maxRatingCount);
}

// A storefront's weight against the United States.
double countryShare(const QString &country)
{
    static const QHash<QString, double> shares = {
        {QStringLiteral("us"), 1.0},  {QStringLiteral("gb"), 0.18}, {QStringLiteral("de"), 0.15},
        {QStringLiteral("jp"), 0.35}, {QStringLiteral("tr"), 0.06}, {QStringLiteral("fr"), 0.14},
        {QStringLiteral("br"), 0.12}, {QStringLiteral("in"), 0.2},
    };
    return shares.value(country, 0.08);
}

struct Daily
{
    qint64 low = 0;
    qint64 high = 0;
    QString method;
};

// From the rise in ratings between the first and the last snapshot that counted them.
std::optional<Daily> fromRatingGrowth(const QList<MetaSnapshot> &snapshots)
{
    const auto counted = [](const MetaSnapshot &snapshot) { return snapshot.ratingCount.has_value(); };
    const auto first = std::find_if(snapshots.cbegin(), snapshots.cend(), counted);
    const auto last = std::find_if(snapshots.crbegin(), snapshots.crend(), counted);
    if (first == snapshots.cend() || &*first == &*last)
        return std::nullopt;
    const qint64 a = ratingCount(first->ratingCount);
    const qint64 b = ratingCount(last->ratingCount);
    if (b <= a)
        return std::nullopt;
    const double days = std::max((last->date.seconds - first->date.seconds) / 86400.0, 1.0);
    const double perDay = double(b - a) / days;
    return Daily{qint64(perDay * perRatingLow), qint64(perDay * perRatingHigh),
                 fill(tx("Günlük: son %lld gündeki puan artışı × 30-100."), qint64(days))};
}

// From the overall chart position, by a power law.
std::optional<Daily> fromChartRank(std::optional<qint64> overallRank, const QString &country)
{
    // Positions start at 1; anything else is no position.
    if (!overallRank || *overallRank < 1)
        return std::nullopt;
    const double share = countryShare(country);
    const double weight = std::pow(double(*overallRank), -0.85);
    return Daily{qint64(share * 250000 * weight), qint64(share * 450000 * weight),
                 tx("Günlük: genel listedeki sıradan (güç yasası).")};
}
} // namespace

Estimate estimate(const StoreApp &app, const QList<MetaSnapshot> &snapshots,
                  std::optional<qint64> overallRank, const QString &country)
{
    Estimate result;
    const qint64 ratings = ratingCount(app.userRatingCount);
    result.lifetimeLow = ratings * perRatingLow;
    result.lifetimeHigh = ratings * perRatingHigh;
    result.method = tx("Toplam: puan sayısı × 30-100.");

    std::optional<Daily> daily = fromRatingGrowth(snapshots);
    if (!daily)
        daily = fromChartRank(overallRank, country);
    if (daily) {
        result.dailyLow = daily->low;
        result.dailyHigh = daily->high;
        result.method += u' ' + daily->method;
    }

    const double price = std::min(app.price.value_or(0), maxPrice);
    if (!(price > 0)) {
        result.revenueNote =
            tx("Ücretsiz uygulama: gelir, uygulama içi satın almalara bağlı. Bu veri herkese açık "
               "değil. Kendi uygulaman için App Store Connect sekmesine bak.");
    } else if (daily) {
        result.revenueNote =
            fill(tx("Ücretli uygulama: günde ~%lld-%lld. Apple payı düşüldü, uygulama içi satın "
                    "almalar dahil değil."),
                 qint64(price * double(daily->low) * developerShare),
                 qint64(price * double(daily->high) * developerShare));
    } else {
        // Neither sentence fits: the app is not free, and its revenue needs a daily range.
        result.revenueNote = tx("Ücretli uygulama: gelir tahmini için günlük indirme tahmini gerekir.");
    }
    return result;
}

} // namespace Zarvel::Insights
