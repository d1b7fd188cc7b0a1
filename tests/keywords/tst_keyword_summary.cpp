/*
 * Checks the figures computed from a list of tracked keywords and how the summary's cards, dot
 * gauge and spark line present them. KeywordSummary::numbers() and AvgSpark::points() are static
 * and are tested on plain lists. The tests of the whole summary start the fixture's store with
 * such a list and build the widget on it. Both kinds get their keywords from withRanks(), which
 * turns bare rank histories into named keywords.
 */
#include "keywords/avg_spark.h"
#include "keywords/dot_gauge.h"
#include "keywords/keyword_summary.h"
#include "keywords/summary_card.h"

#include "keyword_fixture.h"
#include "support/store_fixture.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestKeywordSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numbers_data();
    void numbers();
    void movers();
    void gaugeCapsAtTwelve();
    void gaugeShowsEveryCircle_data();
    void gaugeShowsEveryCircle();
    void sparkSeries();
    void cardsOnThePage_data();
    void cardsOnThePage();
    void narrowShowsTwoCards();

private:
    StoreFixture m_fixture;
};

namespace {
// Names the keywords k0, k1 and so on by position, so an expected term points straight to its
// history, written oldest rank first.
QList<TrackedKeyword> withRanks(const QList<Ranks> &histories)
{
    QList<TrackedKeyword> list;
    for (qsizetype i = 0; i < histories.size(); ++i)
        list.append(keyword(u"k%1"_s.arg(i), histories[i]));
    return list;
}
} // namespace

void TestKeywordSummary::numbers_data()
{
    QTest::addColumn<QList<Ranks>>("histories");
    QTest::addColumn<std::optional<qint64>>("average");
    QTest::addColumn<qsizetype>("ranked");
    QTest::addColumn<qsizetype>("topTen");
    QTest::addColumn<qsizetype>("topFifty");
    const std::optional<qint64> none;
    QTest::newRow("3, 4 and 8 average 5") << QList<Ranks>{{3}, {4}, {8}} << std::optional<qint64>(5)
                                          << qsizetype(3) << qsizetype(3) << qsizetype(3);
    // (1 + 2) / 2 is 1.5; the fraction is dropped, not rounded.
    QTest::newRow("1 and 2 truncate to 1")
        << QList<Ranks>{{1}, {2}} << std::optional<qint64>(1) << qsizetype(2) << qsizetype(2) << qsizetype(2);
    // The newest ranks are 10, 50 and 51, and 111 / 3 = 37. Both limits are inclusive: 10 is in
    // the top ten, 50 is in the top fifty and 51 is not. The older 9 is ignored.
    QTest::newRow("an unranked newest point counts nowhere")
        << QList<Ranks>{{9, std::nullopt}, {10}, {50}, {51}, {}} << std::optional<qint64>(37) << qsizetype(3)
        << qsizetype(1) << qsizetype(2);
    // Without a single rank the average is absent rather than 0, which would read as a rank.
    QTest::newRow("nothing ranked") << QList<Ranks>{{std::nullopt}, {}} << none << qsizetype(0)
                                    << qsizetype(0) << qsizetype(0);
}

void TestKeywordSummary::numbers()
{
    QFETCH(QList<Ranks>, histories);
    const KeywordSummary::Numbers n = KeywordSummary::numbers(withRanks(histories));
    QTEST(n.average, "average");
    QTEST(n.ranked.size(), "ranked");
    QTEST(n.topTen, "topTen");
    QTEST(n.topFifty, "topFifty");
    // The total includes unranked keywords, unlike the ranked list.
    QCOMPARE(n.keywords, histories.size());
}

void TestKeywordSummary::movers()
{
    // Changes: +3, +5, -4, none (one point), none (unranked newest), +5, -4, -1.
    const QList<TrackedKeyword> list =
        withRanks({{12, 9}, {20, 15}, {4, 8}, {7}, {30, std::nullopt}, {10, 5}, {6, 10}, {1, 2}});
    const KeywordSummary::Numbers n = KeywordSummary::numbers(list);
    QStringList rising, falling;
    for (const TrackedKeyword &k : n.rising)
        rising.append(k.term);
    for (const TrackedKeyword &k : n.falling)
        falling.append(k.term);
    // Equal moves keep the list's order.
    QCOMPARE(rising, (QStringList{u"k1"_s, u"k5"_s, u"k0"_s}));
    // The largest fall comes first: k2 and k6 lost 4 places, k7 lost 1. k3 and k4 have no change
    // and are in neither list.
    QCOMPARE(falling, (QStringList{u"k2"_s, u"k6"_s, u"k7"_s}));
}

// Each keyword gets a dot until the cap of 12 is reached. In the second list only rank 3 fills its
// dot; 40 and the empty history leave theirs unfilled.
void TestKeywordSummary::gaugeCapsAtTwelve()
{
    QList<Ranks> fifteen(15, Ranks{1});
    KeywordSummary::Numbers n = KeywordSummary::numbers(withRanks(fifteen));
    QCOMPARE(n.dots, 12);
    QCOMPARE(n.filledDots, 12);
    n = KeywordSummary::numbers(withRanks({{3}, {40}, {}}));
    QCOMPARE(n.dots, 3);
    QCOMPARE(n.filledDots, 1);
}

void TestKeywordSummary::gaugeShowsEveryCircle_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("four cards") << 1000;
    // 796 wide: four cards of 190 with three gaps of 12.
    QTest::newRow("four cards, narrowest") << 4 * 190 + 3 * 12;
    QTest::newRow("two cards") << 600;
}

void TestKeywordSummary::gaugeShowsEveryCircle()
{
    QFETCH(int, width);
    // Fifteen keywords exceed the cap, so the gauge is at its widest.
    QVERIFY(m_fixture.start(tracking(withRanks(QList<Ranks>(15, Ranks{1}))), ownApp));
    KeywordSummary summary(m_fixture.store());
    summary.resize(width, 96);
    summary.show();
    // Positions are read only once the window is exposed, because the layout has not settled
    // before that.
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    // Twelve circles of 8 with gaps of 3, none cut off by the gauge or by its card.
    auto *gauge = summary.findChild<DotGauge *>();
    QCOMPARE(gauge->dots(), 12);
    QCOMPARE(gauge->width(), 12 * 8 + 11 * 3);
    // The gauge is mapped into the card's coordinates so it can be compared with the card's own
    // rect. mapTo() requires the card to be an ancestor of the gauge.
    const QRect inCard(gauge->mapTo(summary.cards()[1], QPoint(0, 0)), gauge->size());
    QVERIFY(summary.cards()[1]->rect().contains(inCard));
    QVERIFY(summary.rect().contains(summary.cards()[1]->geometry()));
}

void TestKeywordSummary::sparkSeries()
{
    // One point a day up to today: two keywords over three days, one unranked on the middle day.
    const QList<TrackedKeyword> list = withRanks({{4, std::nullopt, 10}, {7, 3, 5}});
    // The means are (4 + 7) / 2 = 5.5, then 3 alone, then (10 + 5) / 2 = 7.5. An unranked day is
    // left out of the mean, not counted as 0.
    const QList<AvgSpark::Point> series = AvgSpark::points(list);
    QCOMPARE(series.size(), 3);
    QCOMPARE(series[0].mean, 5.5);
    QCOMPARE(series[1].mean, 3.0);
    QCOMPARE(series[2].mean, 7.5);
    QVERIFY(series[0].day < series[1].day && series[1].day < series[2].day);
    QCOMPARE(series[2].day, Date::fromDateTime(QDate::currentDate().startOfDay()));

    AvgSpark spark;
    // One point per keyword makes a single day, too little for a line, so the accessible name
    // announces the chart for tomorrow.
    spark.setKeywords(withRanks({{4}, {9}}));
    QVERIFY(!spark.drawsLine());
    QCOMPARE(spark.accessibleName(), u"Grafik yarın"_s);
    spark.setKeywords(list);
    QVERIFY(spark.drawsLine());
}

void TestKeywordSummary::cardsOnThePage_data()
{
    QTest::addColumn<QList<Ranks>>("histories");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("notes");
    // The cards run in a fixed order: average, top ten, rising, falling. A missing average shows
    // as a dash, while the counts show 0.
    QTest::newRow("nothing ranked") << QList<Ranks>{{std::nullopt}, {}}
                                    << QStringList{u"-"_s, u"0"_s, u"0"_s, u"0"_s}
                                    << QStringList{u"İlk 200'de: 0/2"_s, u"İlk 50: 0"_s,
                                                   u"Bugün yükselen yok"_s, u"Bugün düşen yok"_s};
    // The newest ranks 9, 8 and 60 add up to 77, and 77 / 3 is cut to 25. Two of them are in the
    // top ten, k0 rose from 12 to 9 and k1 fell from 4 to 8.
    QTest::newRow("movers") << QList<Ranks>{{12, 9}, {4, 8}, {60}}
                            << QStringList{u"#25"_s, u"2"_s, u"1"_s, u"1"_s}
                            << QStringList{u"İlk 200'de: 3/3"_s, u"İlk 50: 2"_s, u"k0 ▲3"_s, u"k1 ▼4"_s};
}

// The summary is never shown here, so the cards must already be filled when its constructor
// returns.
void TestKeywordSummary::cardsOnThePage()
{
    QFETCH(QList<Ranks>, histories);
    QVERIFY(m_fixture.start(tracking(withRanks(histories)), ownApp));
    KeywordSummary summary(m_fixture.store());
    QStringList values, notes;
    for (const SummaryCard *card : summary.cards()) {
        values.append(card->value());
        notes.append(card->note());
    }
    QTEST(values, "values");
    QTEST(notes, "notes");
}

void TestKeywordSummary::narrowShowsTwoCards()
{
    QVERIFY(m_fixture.start(tracking(withRanks({{3}})), ownApp));
    KeywordSummary summary(m_fixture.store());
    summary.resize(1000, 96);
    summary.show();
    QVERIFY(summary.cards()[3]->isVisible());
    summary.resize(600, 96);
    // Hiding the cards may take a pass of the event loop after the resize, hence the wait.
    QTRY_VERIFY(!summary.cards()[2]->isVisible());
    QVERIFY(!summary.cards()[3]->isVisible());
    QVERIFY(summary.cards()[1]->isVisible());
    // The gauge sits on the second card, which stays visible in the narrow layout, and rank 3
    // fills its one dot.
    QCOMPARE(summary.findChild<DotGauge *>()->filled(), 1);
    // The store's changes reach the cards.
    m_fixture.store().setCountry(u"tr"_s);
    // No rank is left to average after the switch to tr. The value is read without waiting, so the
    // cards must update within the setCountry() call.
    QCOMPARE(summary.cards()[0]->value(), u"-"_s);
}

QTEST_MAIN(TestKeywordSummary)
#include "tst_keyword_summary.moc"
