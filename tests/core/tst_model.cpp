/*
 * Checks the values the model derives from stored data: a keyword's current rank and its movement,
 * the list of differences between two store listings, and the text form of a platform. Small
 * helpers build a history or a complete listing, and each row then alters just the fields it is
 * about. The expected labels are Turkish, so a test that installs another language has to put
 * Turkish back.
 */
#include "core/l10n.h"
#include "core/model.h"

#include <QTest>

using namespace Zarvel;

Q_DECLARE_METATYPE(std::optional<qint64>)

class TestModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void derivedRanks_data();
    void derivedRanks();
    void listingChanges_data();
    void listingChanges();
    void listingChangesInEnglish();
    void platformText();
};

namespace {
using Ranks = QList<std::optional<qint64>>;
constexpr std::nullopt_t none = std::nullopt;

// Appends one point for each rank, oldest first, with dates 86400 apart. An empty entry stands for
// a day on which the app was not ranked.
TrackedKeyword keywordWith(const Ranks &ranks)
{
    TrackedKeyword keyword;
    double day = 0;
    for (const auto &rank : ranks)
        keyword.history.append({Date{day += 86400}, rank});
    return keyword;
}

// The shared starting point: date, rating and rating count stay unset, so two fresh copies show no
// difference.
MetaSnapshot snapshot()
{
    MetaSnapshot s;
    s.name = QStringLiteral("Notes");
    s.version = QStringLiteral("1.0");
    s.price = QStringLiteral("Free");
    s.genre = QStringLiteral("Productivity");
    s.screenshots = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    return s;
}
} // namespace

void TestModel::derivedRanks_data()
{
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<std::optional<qint64>>("current");
    QTest::addColumn<std::optional<qint64>>("change");
    QTest::newRow("no history") << Ranks{} << std::optional<qint64>() << std::optional<qint64>();
    QTest::newRow("one point") << Ranks{9} << std::optional<qint64>(9) << std::optional<qint64>();
    // Change is the earlier rank minus the later one, so a climb is positive: 12 - 5 = 7, and the
    // fall in the next row gives 5 - 12 = -7.
    QTest::newRow("moved up") << Ranks{12, 5} << std::optional<qint64>(5) << std::optional<qint64>(7);
    QTest::newRow("fell") << Ranks{5, 12} << std::optional<qint64>(12) << std::optional<qint64>(-7);
    // Without a rank on both sides there is no number to subtract, so entering or leaving the list
    // has no change value.
    QTest::newRow("entered top 200") << Ranks{none, 7} << std::optional<qint64>(7) << std::optional<qint64>();
    QTest::newRow("left top 200") << Ranks{3, none} << std::optional<qint64>() << std::optional<qint64>();
    // The gap is not skipped: the last two points are none and 6, so the result is empty and not 4
    // - 6 = -2.
    QTest::newRow("only the last two count")
        << Ranks{4, none, 6} << std::optional<qint64>(6) << std::optional<qint64>();
}

void TestModel::derivedRanks()
{
    QFETCH(Ranks, ranks);
    QFETCH(std::optional<qint64>, current);
    QFETCH(std::optional<qint64>, change);
    const TrackedKeyword keyword = keywordWith(ranks);
    QCOMPARE(keyword.currentRank(), current);
    QCOMPARE(keyword.change(), change);
}

using Changes = QList<ListingChange>;

void TestModel::listingChanges_data()
{
    QTest::addColumn<MetaSnapshot>("older");
    QTest::addColumn<MetaSnapshot>("newer");
    QTest::addColumn<Changes>("expected");

    // The date and rating fields vary between any two fetches and must not be reported as listing
    // changes.
    MetaSnapshot older = snapshot();
    MetaSnapshot newer = older;
    newer.date = Date{86400 * 3};
    newer.rating = 4.5;
    newer.ratingCount = 100;
    QTest::newRow("only date and rating differ") << older << newer << Changes{};

    older.version.reset();
    QTest::newRow("version appeared")
        << older << snapshot() << Changes{{QStringLiteral("Sürüm"), QString(), QStringLiteral("1.0")}};

    // Both sides count two images, so the order of the list is what differs and the "(değişti)"
    // suffix is what tells the two texts apart.
    newer = snapshot();
    newer.screenshots = QStringList{QStringLiteral("b"), QStringLiteral("a")};
    QTest::newRow("screenshots reordered")
        << snapshot() << newer
        << Changes{{QStringLiteral("Ekran görüntüleri"), QStringLiteral("Görsel: 2"),
                    QStringLiteral("Görsel: 2 (değişti)")}};

    // An absent list and an empty one are different values, although both are shown as 0 images.
    older = snapshot();
    older.screenshots.reset();
    newer = snapshot();
    newer.screenshots = QStringList{};
    QTest::newRow("absent to empty screenshots")
        << older << newer
        << Changes{{QStringLiteral("Ekran görüntüleri"), QStringLiteral("Görsel: 0"),
                    QStringLiteral("Görsel: 0 (değişti)")}};

    newer = snapshot();
    newer.name = QStringLiteral("Notes Pro");
    newer.price = QStringLiteral("$1.99");
    newer.genre = QStringLiteral("Utilities");
    QTest::newRow("name, price and category in order")
        << snapshot() << newer
        << Changes{{QStringLiteral("Ad"), QStringLiteral("Notes"), QStringLiteral("Notes Pro")},
                   {QStringLiteral("Fiyat"), QStringLiteral("Free"), QStringLiteral("$1.99")},
                   {QStringLiteral("Kategori"), QStringLiteral("Productivity"), QStringLiteral("Utilities")}};

    // One name writes é as e plus a combining accent, the other as a single code point. They look
    // the same, so no change may be reported.
    older = snapshot();
    older.name = QStringLiteral("Cafe\u0301");
    newer = snapshot();
    newer.name = QStringLiteral("Caf\u00e9");
    QTest::newRow("canonically equivalent names") << older << newer << Changes{};
}

void TestModel::listingChanges()
{
    QFETCH(MetaSnapshot, older);
    QFETCH(MetaSnapshot, newer);
    QFETCH(Changes, expected);
    QCOMPARE(newer.changes(older), expected);
}

// Labels are fixed in the language installed when changes() runs; switching back to Turkish
// afterwards must not alter them.
void TestModel::listingChangesInEnglish()
{
    L10n::install(QStringLiteral("en"));
    MetaSnapshot newer = snapshot();
    newer.version = QStringLiteral("2.0");
    const auto changes = newer.changes(snapshot());
    // Restored before the checks, because a failing check returns at once and would leave English
    // on for the following tests.
    L10n::install(QStringLiteral("tr"));
    QCOMPARE(changes.size(), 1);
    QVERIFY(changes[0].label != QStringLiteral("Sürüm"));
    QVERIFY(!changes[0].label.isEmpty());
}

void TestModel::platformText()
{
    // The qualifier is needed because the test method of the same name hides the free function
    // here.
    QCOMPARE(Zarvel::platformText(Platform::mac), QStringLiteral("mac"));
    QCOMPARE(platformFromText(u"iphone"), std::optional<Platform>(Platform::iphone));
    // Matching is case-sensitive, and unknown or empty text gives no platform instead of a
    // default.
    QCOMPARE(platformFromText(u"Mac"), std::optional<Platform>());
    QCOMPARE(platformFromText(u""), std::optional<Platform>());
    QCOMPARE(allPlatforms(), (QList<Platform>{Platform::iphone, Platform::mac}));
}

QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
