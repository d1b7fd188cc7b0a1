/*
 * Compares Insights::estimate with a table of hand-worked results: the lifetime and daily download
 * ranges, the text naming the method, and the revenue note. A row gives its inputs as variants and
 * hour offsets, which the helpers turn into optionals and dated snapshots. The expected texts are
 * Turkish, so that language is installed before the rows run, and the English test puts it back
 * when it has its result.
 */
#include "core/l10n.h"
#include "services/insights.h"

#include <QTest>

#include <limits>

using namespace Zarvel;
using namespace Qt::StringLiterals;

// Hours after the first snapshot, and the rating count it recorded.
using Snaps = QList<std::pair<double, std::optional<qint64>>>;
// The alias is needed as well as short: the full type contains a comma, which the macro would take
// for a second argument.
Q_DECLARE_METATYPE(Snaps)

class TestEstimate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void estimate_data();
    void estimate();
    void inEnglish();
};

namespace {
const QString total = u"Toplam: puan sayısı × 30-100."_s;
const QString byRank = u"Günlük: genel listedeki sıradan (güç yasası)."_s;
const QString freeNote =
    u"Ücretsiz uygulama: gelir, uygulama içi satın almalara bağlı. Bu veri herkese açık değil. "
    "Kendi uygulaman için App Store Connect sekmesine bak."_s;

// The divisor appears in the text, so a row checks the number of days used as well as the product.
QString byGrowth(int days)
{
    return fill(u"Günlük: son %lld gündeki puan artışı × 30-100."_s, days);
}

QString paidNote(qint64 low, qint64 high)
{
    return fill(
        u"Ücretli uygulama: günde ~%lld-%lld. Apple payı düşüldü, uygulama içi satın almalar dahil değil."_s,
        low, high);
}

QList<MetaSnapshot> snapshots(const Snaps &snaps)
{
    QList<MetaSnapshot> list;
    for (const auto &[hours, count] : snaps) {
        MetaSnapshot snapshot;
        // Offsets are in hours and Date takes seconds: 240 hours become 864000 seconds, ten days
        // after the first.
        snapshot.date = Date{7.5e8 + hours * 3600};
        snapshot.name = u"Planner"_s;
        snapshot.ratingCount = count;
        list.append(snapshot);
    }
    return list;
}

std::optional<qint64> optionalInt(const QVariant &value)
{
    // A default-constructed variant is null and means no value, while QVariant(0) is a real zero.
    // The row with chart position 0 depends on that difference.
    return value.isNull() ? std::nullopt : std::optional(value.toLongLong());
}
} // namespace

void TestEstimate::initTestCase()
{
    L10n::install(u"tr"_s);
}

void TestEstimate::estimate_data()
{
    QTest::addColumn<QVariant>("ratings");
    QTest::addColumn<QVariant>("price");
    QTest::addColumn<Snaps>("snaps");
    QTest::addColumn<QVariant>("rank");
    QTest::addColumn<QString>("country");
    QTest::addColumn<qint64>("lifetimeLow");
    QTest::addColumn<qint64>("lifetimeHigh");
    QTest::addColumn<QVariant>("dailyLow");
    QTest::addColumn<QVariant>("dailyHigh");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("note");
    const QVariant none;

    QTest::newRow("nothing known") << none << none << Snaps() << none << u"us"_s << 0LL << 0LL << none << none
                                   << total << freeNote;
    // 1300 ratings give 1300 × 30 = 39000 and 1300 × 100 = 130000. The rise of 300 over ten days
    // is 30 a day, hence 900 to 3000. A price of 0.0 gets the same note as no price.
    QTest::newRow("ratings rose over ten days")
        << QVariant(1300) << QVariant(0.0) << Snaps{{0, 1000}, {240, 1300}} << none << u"us"_s << 39000LL
        << 130000LL << QVariant(900) << QVariant(3000) << total + u' ' + byGrowth(10) << freeNote;
    // The span is raised to one full day: 300 × 30 = 9000 and 300 × 100 = 30000. Divided by the
    // real 1/24 of a day, the rise would come out 24 times larger.
    QTest::newRow("one hour apart counts as a day")
        << QVariant(1300) << none << Snaps{{0, 1000}, {1, 1300}} << none << u"us"_s << 39000LL << 130000LL
        << QVariant(9000) << QVariant(30000) << total + u' ' + byGrowth(1) << freeNote;
    // Snapshots without a count are passed over at both ends, so the span runs from hour 24 to
    // hour 264, ten days, and the rise is 1300 - 1000. The dip to 50 between them has no effect.
    QTest::newRow("only the first and last counts decide")
        << none << none << Snaps{{0, std::nullopt}, {24, 1000}, {100, 50}, {264, 1300}, {300, std::nullopt}}
        << none << u"us"_s << 0LL << 0LL << QVariant(900) << QVariant(3000) << total + u' ' + byGrowth(10)
        << freeNote;
    // Without a rise the rank decides. The figures fit those of rank 1 in "us" divided by
    // 100^0.85, about 50.12: 250000 gives 4988.2 and 450000 gives 8978.7, fractions dropped.
    QTest::newRow("equal counts fall back to the chart")
        << none << none << Snaps{{0, 1300}, {240, 1300}} << QVariant(100) << u"us"_s << 0LL << 0LL
        << QVariant(4988) << QVariant(8978) << total + u' ' + byRank << freeNote;
    QTest::newRow("falling counts fall back to the chart")
        << none << none << Snaps{{0, 1300}, {240, 1200}} << QVariant(100) << u"us"_s << 0LL << 0LL
        << QVariant(4988) << QVariant(8978) << total + u' ' + byRank << freeNote;
    QTest::newRow("rank 10 in tr") << none << none << Snaps() << QVariant(10) << u"tr"_s << 0LL << 0LL
                                   << QVariant(2118) << QVariant(3813) << total + u' ' + byRank << freeNote;
    // An unknown country code still gets a range, on a scale of its own, well below that of "us".
    QTest::newRow("rank 1 in an unlisted storefront")
        << none << none << Snaps() << QVariant(1) << u"zz"_s << 0LL << 0LL << QVariant(20000)
        << QVariant(36000) << total + u' ' + byRank << freeNote;
    QTest::newRow("rank 1 in us") << none << none << Snaps() << QVariant(1) << u"us"_s << 0LL << 0LL
                                  << QVariant(250000) << QVariant(450000) << total + u' ' + byRank
                                  << freeNote;
    // Growth needs two counted snapshots, and here there is one. The lifetime range still follows
    // from the app's own count: 50 × 30 and 50 × 100.
    QTest::newRow("one counted snapshot, no rank")
        << QVariant(50) << none << Snaps{{0, std::nullopt}, {48, 40}} << none << u"us"_s << 1500LL << 5000LL
        << none << none << total << freeNote;
    QTest::newRow("a chart position below 1 is none") << none << none << Snaps() << QVariant(0) << u"us"_s
                                                      << 0LL << 0LL << none << none << total << freeNote;
    // The rise is 30 over ten days, 3 a day, so 90 to 300 downloads. Times 2.99 and the remaining
    // 0.7 that is 188.4 and 627.9, shown as 188 and 627.
    QTest::newRow("paid, with a daily range")
        << QVariant(1030) << QVariant(2.99) << Snaps{{0, 1000}, {240, 1030}} << none << u"us"_s << 30900LL
        << 103000LL << QVariant(90) << QVariant(300) << total + u' ' + byGrowth(10) << paidNote(188, 627);
    QTest::newRow("paid, without a daily range")
        << QVariant(10) << QVariant(0.99) << Snaps() << none << u"us"_s << 300LL << 1000LL << none << none
        << total << u"Ücretli uygulama: gelir tahmini için günlük indirme tahmini gerekir."_s;
    // Absurd figures from the store are clamped (10 billion ratings, a price of 10000) before any product.
    const qint64 huge = std::numeric_limits<qint64>::max();
    // The negative first count acts as 0 and the last as 10 billion: 1 billion a day, times 30 and
    // 100. Revenue is 30 billion × 10000 × 0.7 = 210000000000000 at the low end. Unclamped, the
    // difference of the two counts alone would overflow qint64.
    QTest::newRow("absurd counts and price are clamped")
        << QVariant(huge) << QVariant(1e300) << Snaps{{0, -huge}, {240, huge}} << none << u"us"_s
        << 300000000000LL << 1000000000000LL << QVariant(30000000000LL) << QVariant(100000000000LL)
        << total + u' ' + byGrowth(10) << paidNote(210000000000000LL, 700000000000000LL);
    QTest::newRow("a negative count is none") << QVariant(-5) << none << Snaps() << none << u"us"_s << 0LL
                                              << 0LL << none << none << total << freeNote;
}

void TestEstimate::estimate()
{
    QFETCH(QVariant, ratings);
    QFETCH(QVariant, price);
    QFETCH(Snaps, snaps);
    QFETCH(QVariant, rank);
    QFETCH(QString, country);
    QFETCH(qint64, lifetimeLow);
    QFETCH(qint64, lifetimeHigh);
    QFETCH(QVariant, dailyLow);
    QFETCH(QVariant, dailyHigh);
    QFETCH(QString, method);
    QFETCH(QString, note);

    StoreApp app;
    app.trackId = 7;
    app.trackName = u"Planner"_s;
    app.userRatingCount = optionalInt(ratings);
    app.price = price.isNull() ? std::nullopt : std::optional(price.toDouble());
    const Insights::Estimate estimate = Insights::estimate(app, snapshots(snaps), optionalInt(rank), country);
    QCOMPARE(estimate.lifetimeLow, lifetimeLow);
    QCOMPARE(estimate.lifetimeHigh, lifetimeHigh);
    QCOMPARE(estimate.dailyLow, optionalInt(dailyLow));
    QCOMPARE(estimate.dailyHigh, optionalInt(dailyHigh));
    QCOMPARE(estimate.method, method);
    QCOMPARE(estimate.revenueNote, note);
}

void TestEstimate::inEnglish()
{
    L10n::install(u"en"_s);
    StoreApp app;
    app.price = 1.0;
    const Insights::Estimate estimate = Insights::estimate(app, {}, 100, u"us"_s);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // English installed. The texts in the estimate are already built by then.
    L10n::install(u"tr"_s);
    QCOMPARE(estimate.method,
             u"Total: number of ratings × 30-100. Daily: from the position in the overall chart "
             "(power law)."_s);
    // 1.0 × 4988 × 0.7 and 1.0 × 8978 × 0.7, fractions dropped.
    QCOMPARE(estimate.revenueNote,
             u"Paid app: ~3491-6284 a day. Apple's share deducted, in-app purchases not included."_s);
}

QTEST_GUILESS_MAIN(TestEstimate)
#include "tst_insights_estimate.moc"
