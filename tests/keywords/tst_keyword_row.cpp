/*
 * Checks the two sort values a KeywordRow derives from its rank history, and the order in which a
 * list of rows is sorted by several keys. Both tests are table driven: Qt Test runs the function
 * once for each row its _data partner adds, and the columns are fetched by name. Rows are built
 * afresh from tracked keywords, sorted in place, and reduced to their terms for comparison.
 */
#include "keyword_fixture.h"
#include "keywords/keyword_row.h"

#include <QCollator>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Sort = QList<KeywordSort>;
using Key = KeywordSort::Key;

// The column type must be known to Qt's meta-type system before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(QList<TrackedKeyword>)

class TestKeywordRow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data();
    void keys();
    void sort_data();
    void sort();
};

namespace {
constexpr auto up = Qt::AscendingOrder;
constexpr auto down = Qt::DescendingOrder;

QStringList termsOf(const QList<KeywordRow> &rows)
{
    QStringList terms;
    for (const KeywordRow &row : rows)
        terms.append(row.term());
    return terms;
}
} // namespace

// Histories run from oldest to newest. The sort rank is the last entry, or 999 without one, so
// unranked keywords sort behind real ranks.
void TestKeywordRow::keys_data()
{
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<qint64>("rankSort");
    QTest::addColumn<qint64>("changeSort");
    QTest::newRow("empty history") << Ranks{} << qint64(999) << qint64(0);
    QTest::newRow("one point") << Ranks{7} << qint64(7) << qint64(0);
    // Only the last two points count: 12 - 7 = 5, positive because a smaller rank is better. The
    // 20 plays no part.
    QTest::newRow("rise from 12 to 7") << Ranks{20, 12, 7} << qint64(7) << qint64(5);
    QTest::newRow("fall from 7 to 12") << Ranks{7, 12} << qint64(12) << qint64(-5);
    // The older 7 does not stand in for the missing newest rank, and a change needs both points,
    // so it stays 0.
    QTest::newRow("newest unranked") << Ranks{7, std::nullopt} << qint64(999) << qint64(0);
    QTest::newRow("older unranked") << Ranks{std::nullopt, 7} << qint64(7) << qint64(0);
}

void TestKeywordRow::keys()
{
    QFETCH(Ranks, ranks);
    QFETCH(qint64, rankSort);
    QFETCH(qint64, changeSort);
    const KeywordRow row{keyword(QStringLiteral("timer"), ranks)};
    QCOMPARE(row.rankSort(), rankSort);
    QCOMPARE(row.changeSort(), changeSort);
    QCOMPARE(row.pop(), 0);
    QCOMPARE(row.diff(), 0);
    // Two different scores, so that swapping them would fail the test.
    const KeywordRow rated{keyword(QStringLiteral("timer"), ranks, 40, 70)};
    QCOMPARE(rated.pop(), 40);
    QCOMPARE(rated.diff(), 70);
}

void TestKeywordRow::sort_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<Sort>("sort");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("order");

    // Newest ranks are a 5, b none, c 2, d none, e 2, f 5. The pairs of equal values show whether
    // the sort is stable.
    const QList<TrackedKeyword> ranked{
        keyword(QStringLiteral("a"), {5}, 10, 90),          keyword(QStringLiteral("b"), {}, 50, 20),
        keyword(QStringLiteral("c"), {9, 2}, std::nullopt), keyword(QStringLiteral("d"), {std::nullopt}, 50),
        keyword(QStringLiteral("e"), {4, 2}, 30, 20),       keyword(QStringLiteral("f"), {1, 5}, 50, 60),
    };
    const QString en = QStringLiteral("en");
    QTest::newRow("rank: unranked last in stored order, equal ranks in stored order")
        << ranked << Sort{{Key::rankSort, up}} << en
        << QStringList{u"c"_s, u"e"_s, u"a"_s, u"f"_s, u"b"_s, u"d"_s};
    // Descending turns the keys round but not the ties: simply reversing the ascending result
    // would give d before b.
    QTest::newRow("rank descending: unranked first, ties still in stored order")
        << ranked << Sort{{Key::rankSort, down}} << en
        << QStringList{u"b"_s, u"d"_s, u"a"_s, u"f"_s, u"c"_s, u"e"_s};
    // The changes are f 1 - 5 = -4, e 4 - 2 = 2 and c 9 - 2 = 7; a, b and d have no pair of ranks
    // and sit at 0 between them.
    QTest::newRow("change: none counts as 0") << ranked << Sort{{Key::changeSort, up}} << en
                                              << QStringList{u"f"_s, u"a"_s, u"b"_s, u"d"_s, u"e"_s, u"c"_s};
    QTest::newRow("popularity descending, absent as 0")
        << ranked << Sort{{Key::pop, down}} << en
        << QStringList{u"b"_s, u"d"_s, u"f"_s, u"e"_s, u"a"_s, u"c"_s};
    // b, d and f share popularity 50. Rank then moves f (5) ahead of b and d, which are both
    // unranked and keep their stored order.
    QTest::newRow("a later key only breaks the ties of the earlier ones")
        << ranked << Sort{{Key::pop, down}, {Key::rankSort, up}} << en
        << QStringList{u"f"_s, u"b"_s, u"d"_s, u"e"_s, u"a"_s, u"c"_s};
    QTest::newRow("three keys, each with its own direction")
        << ranked << Sort{{Key::diff, up}, {Key::pop, down}, {Key::term, down}} << en
        << QStringList{u"d"_s, u"c"_s, u"b"_s, u"e"_s, u"f"_s, u"a"_s};
    QTest::newRow("no keys keep the stored order")
        << ranked << Sort{} << en << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s};

    const QList<TrackedKeyword> words{
        keyword(QStringLiteral("şeker")), keyword(QStringLiteral("zil")),   keyword(QStringLiteral("çay")),
        keyword(QStringLiteral("sabun")), keyword(QStringLiteral("ceviz")),
    };
    // Turkish treats ç as a letter of its own after c, so ceviz precedes çay although a comes
    // before e.
    QTest::newRow("terms in Turkish: ç after c, ş after s")
        << words << Sort{{Key::term, up}} << QStringLiteral("tr")
        << QStringList{u"ceviz"_s, u"çay"_s, u"sabun"_s, u"şeker"_s, u"zil"_s};
    // Here ç first compares as c, so the second letter decides and çay precedes ceviz.
    QTest::newRow("terms in English: ç and ş as accented c and s")
        << words << Sort{{Key::term, up}} << en
        << QStringList{u"çay"_s, u"ceviz"_s, u"sabun"_s, u"şeker"_s, u"zil"_s};
    QTest::newRow("terms descending") << words << Sort{{Key::term, down}} << QStringLiteral("tr")
                                      << QStringList{u"zil"_s, u"şeker"_s, u"sabun"_s, u"çay"_s, u"ceviz"_s};
}

void TestKeywordRow::sort()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(Sort, sort);
    QFETCH(QString, language);
    QFETCH(QStringList, order);
    QList<KeywordRow> rows;
    for (const TrackedKeyword &k : keywords)
        rows.append(KeywordRow{k});
    // The collator's language matters only to the term key; the other keys compare numbers.
    KeywordRow::sort(rows, sort, QCollator(QLocale(language)));
    QCOMPARE(termsOf(rows), order);
}

QTEST_GUILESS_MAIN(TestKeywordRow)
#include "tst_keyword_row.moc"
