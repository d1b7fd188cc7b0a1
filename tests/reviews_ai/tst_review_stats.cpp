#include "reviews_ai/review_stats.h"

#include "core/l10n.h"

#include <QTest>

using namespace Zarvel;

namespace {
Review review(int rating, const QString &title = {}, const QString &body = {})
{
    Review made;
    made.rating = rating;
    made.title = title;
    made.body = body;
    return made;
}
} // namespace

class TestReviewStats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentimentClasses_data();
    void sentimentClasses();
    void numbersKeepTheFullStop_data();
    void numbersKeepTheFullStop();
    void allFiveStars();
};

void TestReviewStats::sentimentClasses_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("0.15") << 0.15 << QStringLiteral("Olumlu") << QStringLiteral("face.smiling");
    QTest::newRow("0.149") << 0.149 << QStringLiteral("Nötr") << QStringLiteral("minus.circle");
    QTest::newRow("0") << 0.0 << QStringLiteral("Nötr") << QStringLiteral("minus.circle");
    QTest::newRow("-0.149") << -0.149 << QStringLiteral("Nötr") << QStringLiteral("minus.circle");
    QTest::newRow("-0.15") << -0.15 << QStringLiteral("Olumsuz") << QStringLiteral("face.dashed");
    QTest::newRow("-1") << -1.0 << QStringLiteral("Olumsuz") << QStringLiteral("face.dashed");
}

void TestReviewStats::sentimentClasses()
{
    QFETCH(double, score);
    QFETCH(QString, label);
    QFETCH(QString, symbol);
    const SentimentClass tone = SentimentClass::of(score);
    QCOMPARE(tone.label, label);
    QCOMPARE(tone.symbol, symbol);
}

void TestReviewStats::numbersKeepTheFullStop_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("signedText");

    QTest::newRow("tr") << QStringLiteral("tr") << 0.15 << QStringLiteral("0.15") << QStringLiteral("+0.15");
    QTest::newRow("es") << QStringLiteral("es") << -0.5 << QStringLiteral("-0.50") << QStringLiteral("-0.50");
    QTest::newRow("en zero") << QStringLiteral("en") << 0.0 << QStringLiteral("0.00")
                             << QStringLiteral("+0.00");
    QTest::newRow("mean rating") << QStringLiteral("tr") << 10.0 / 3.0 << QStringLiteral("3.33")
                                 << QStringLiteral("+3.33");
}

void TestReviewStats::numbersKeepTheFullStop()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, signedText);
    L10n::install(language);
    QCOMPARE(decimal2(value), plain);
    QCOMPARE(signedDecimal2(value), signedText);
    L10n::install(QStringLiteral("tr"));
}

void TestReviewStats::allFiveStars()
{
    const ReviewStats stats = ReviewStats::of({review(5), review(5), review(5)});
    QCOMPARE(stats.lowCount, 0);
    QCOMPARE(stats.lowShare, 0.0);
    QCOMPARE(stats.meanRating, 5.0);
    QCOMPARE(stats.starCounts, (std::array<qsizetype, 5>{0, 0, 0, 0, 3}));
    QVERIFY(!stats.newest);
}

QTEST_GUILESS_MAIN(TestReviewStats)
#include "tst_review_stats.moc"
