/*
 * Checks how the estimate tab picks an app's overall chart rank for a country, and what its cards
 * show with and without one. The rank rule is a static function over AppData; the card test starts
 * a Store on a fake server, waits for the app lookup, then changes the country and waits for the
 * second lookup.
 */
#include "research/estimate_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "ui/stat_card.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownId = 100;

ChartPoint point(const QString &country, std::optional<qint64> overall)
{
    return ChartPoint{Date::now(), country, u"Health"_s, std::nullopt, overall};
}
} // namespace

class TestEstimateTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overallRank();
    void noDataThenCountryChange();
};

void TestEstimateTab::overallRank()
{
    AppData data;
    QCOMPARE(EstimateTab::overallRank(data, ownId, u"us"_s), std::nullopt);
    // The later "us" point has no rank, and the 40 before it must not stand in for it. A country
    // without points gives no rank either, just like the empty data above.
    data.charts = QMap<qint64, QList<ChartPoint>>{
        {ownId, {point(u"us"_s, 40), point(u"us"_s, std::nullopt), point(u"gb"_s, 12)}}};
    // Only the newest point of the country counts, even without a rank.
    QCOMPARE(EstimateTab::overallRank(data, ownId, u"us"_s), std::nullopt);
    QCOMPARE(EstimateTab::overallRank(data, ownId, u"gb"_s), 12);
    QCOMPARE(EstimateTab::overallRank(data, ownId, u"de"_s), std::nullopt);
}

void TestEstimateTab::noDataThenCountryChange()
{
    ResearchFixture fixture;
    // Zero ratings leave the total at "-" while the ratings card still shows 0.
    fixture.server().on(u"/lookup"_s, 200, answer({storeRow(ownId, u"Own"_s, 0, 4.0)}));
    fixture.server().on(u"/search"_s, 200, answer({}));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    data.charts = QMap<qint64, QList<ChartPoint>>{{ownId, {point(u"gb"_s, 12)}}};
    Store &store = fixture.start(data, ownId);
    EstimateTab tab(store, fixture.net());
    QTRY_VERIFY(tab.app());
    auto *total = tab.findChild<StatCard *>(u"totalCard"_s);
    auto *daily = tab.findChild<StatCard *>(u"dailyCard"_s);
    QCOMPARE(total->title(), fill(tx("Toplam indirme · %@"), u"US"_s));
    QCOMPARE(total->value(), u"-"_s);
    QCOMPARE(daily->value(), tx("Veri yok"));
    QCOMPARE(daily->note(), tx("En az 2 günlük kayıt ya da genel listede yer gerekir."));
    QCOMPARE(tab.findChild<StatCard *>(u"ratingsCard"_s)->value(), u"0"_s);

    // Another country: a new lookup there, and its chart point gives a daily range.
    store.setCountry(u"gb"_s);
    // The old app must be gone as soon as setCountry() returns. Otherwise the wait below would be
    // met by the "us" result and the cards would be read too early.
    QVERIFY(!tab.app());
    QTRY_VERIFY(tab.app());
    QCOMPARE(fixture.server().requestsTo(u"/lookup"_s).last().query.queryItemValue(u"country"_s), u"gb"_s);
    QCOMPARE(total->title(), fill(tx("Toplam indirme · %@"), u"GB"_s));
    QVERIFY(daily->value() != tx("Veri yok"));
    QVERIFY(daily->note().isEmpty());
}

QTEST_MAIN(TestEstimateTab)
#include "tst_estimate_tab.moc"
