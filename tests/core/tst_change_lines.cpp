/*
 * Checks which text lines come out when one tracked keyword is measured twice. Each data row gives
 * ranks and rival ranks for the earlier and the later check; measured() turns each side into a
 * TrackedKeyword, and the list from ChangeLines::forKeyword must match the row's lines in text and
 * order. The rows cover the app's own moves first, then rivals that overtake it.
 */
#include "core/change_lines.h"

#include <QTest>

using namespace Zarvel;

using Ranks = QList<int>; // one point per day, oldest first; 0 = not among the results
using Rivals = QMap<qint64, qint64>;

// QTest keeps row values by meta type, so the optional map must be known as one before it can be a
// column.
Q_DECLARE_METATYPE(std::optional<Rivals>)

class TestChangeLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linesOfOneCheck_data();
    void linesOfOneCheck();
};

namespace {

constexpr qint64 ownApp = 1;

TrackedKeyword measured(const Ranks &ranks, const std::optional<Rivals> &rivals)
{
    TrackedKeyword keyword;
    keyword.appId = ownApp;
    keyword.term = QStringLiteral("budget");
    keyword.country = QStringLiteral("us");
    double day = 0;
    for (int rank : ranks) {
        // A day is 86400 seconds, so Ranks{12, 8} becomes rank 12 at date 0 and rank 8 at 86400. A
        // 0 is stored as a point without a rank, not as a missing point.
        keyword.history.append({Date{day}, rank ? std::optional<qint64>(rank) : std::nullopt});
        day += 86400;
    }
    keyword.rivalRanks = rivals;
    return keyword;
}

QString nameOf(qint64 id)
{
    switch (id) {
    case 2:
        return QStringLiteral("Rival");
    case 3:
        return QStringLiteral("Ledger: Budget & Money Planner");
    case 4:
        // Twenty user-perceived characters end inside neither family nor accent.
        return QStringLiteral("Cafe\u0301 👨‍👩‍👧‍👦 Budget Keeper Pro");
    default:
        // The rows name only ids 2 to 4 as rivals; a line showing a bare number would mean another
        // id was looked up.
        return QString::number(id);
    }
}

} // namespace

void TestChangeLines::linesOfOneCheck_data()
{
    QTest::addColumn<Ranks>("before");
    QTest::addColumn<std::optional<Rivals>>("rivalsBefore");
    QTest::addColumn<Ranks>("after");
    QTest::addColumn<Rivals>("rivalsAfter");
    QTest::addColumn<QStringList>("lines");

    // The arrow shows the places moved: 12 - 8 = 4, upwards.
    QTest::newRow("+4 into the top ten") << Ranks{12} << std::optional<Rivals>() << Ranks{12, 8} << Rivals()
                                         << QStringList{QStringLiteral("Notes · budget: #8 (▲4)")};
    // Outside the top ten four places give no line, while the five places of the next row do.
    QTest::newRow("-4 outside the top ten")
        << Ranks{40} << std::optional<Rivals>() << Ranks{40, 44} << Rivals() << QStringList();
    QTest::newRow("-5 anywhere") << Ranks{40} << std::optional<Rivals>() << Ranks{40, 45} << Rivals()
                                 << QStringList{QStringLiteral("Notes · budget: #45 (▼5)")};
    // One place is enough when it leads into the top ten; 12 to 11 below is the same step, but
    // stays outside and silent.
    QTest::newRow("+1 to 10") << Ranks{11} << std::optional<Rivals>() << Ranks{11, 10} << Rivals()
                              << QStringList{QStringLiteral("Notes · budget: #10 (▲1)")};
    QTest::newRow("+1 to 11") << Ranks{12} << std::optional<Rivals>() << Ranks{12, 11} << Rivals()
                              << QStringList();
    QTest::newRow("unchanged in the top ten")
        << Ranks{3} << std::optional<Rivals>() << Ranks{3, 3} << Rivals() << QStringList();
    QTest::newRow("ranked, then unranked")
        << Ranks{7} << std::optional<Rivals>() << Ranks{7, 0} << Rivals() << QStringList();
    QTest::newRow("unranked, then ranked")
        << Ranks{0} << std::optional<Rivals>() << Ranks{0, 2} << Rivals() << QStringList();
    QTest::newRow("first point") << Ranks{} << std::optional<Rivals>() << Ranks{1} << Rivals()
                                 << QStringList();

    // The rival was behind (9 after 5) and is now ahead (6 before 9). Its line comes before the
    // app's own.
    QTest::newRow("rival passed, own move too")
        << Ranks{5} << std::optional<Rivals>(Rivals{{2, 9}}) << Ranks{5, 9} << Rivals{{2, 6}}
        << QStringList{QStringLiteral("Rival seni geçti · budget · rakip #6, sen #9"),
                       QStringLiteral("Notes · budget: #9 (▼4)")};
    // Falling out of the results counts as being behind any ranked rival, even one at 150, and the
    // missing rank is written as 200+.
    QTest::newRow("rival passed an unranked app")
        << Ranks{5} << std::optional<Rivals>(Rivals{{2, 9}}) << Ranks{5, 0} << Rivals{{2, 150}}
        << QStringList{QStringLiteral("Rival seni geçti · budget · rakip #150, sen 200+")};
    QTest::newRow("app unranked at the previous check") << Ranks{0} << std::optional<Rivals>(Rivals{{2, 9}})
                                                        << Ranks{0, 12} << Rivals{{2, 4}} << QStringList();
    // Rival 2 is ahead now but has no earlier rank to compare with, so only the app's own move is
    // told.
    QTest::newRow("rival new in the results")
        << Ranks{5} << std::optional<Rivals>(Rivals{{3, 50}}) << Ranks{5, 9} << Rivals{{2, 6}, {3, 60}}
        << QStringList{QStringLiteral("Notes · budget: #9 (▼4)")};
    QTest::newRow("no rivals at the previous check")
        << Ranks{5} << std::optional<Rivals>() << Ranks{5, 5} << Rivals{{2, 1}} << QStringList();
    QTest::newRow("rival was ahead already") << Ranks{8} << std::optional<Rivals>(Rivals{{2, 3}})
                                             << Ranks{8, 8} << Rivals{{2, 1}} << QStringList();
    QTest::newRow("rival still behind") << Ranks{5} << std::optional<Rivals>(Rivals{{2, 9}}) << Ranks{5, 5}
                                        << Rivals{{2, 7}} << QStringList();
    // The maps are written with 4 before 3, yet the line of 3 is expected first, as QMap iterates
    // by key.
    QTest::newRow("rivals in id order, long names cut to 20 characters")
        << Ranks{2} << std::optional<Rivals>(Rivals{{4, 30}, {3, 40}}) << Ranks{2, 2}
        << Rivals{{4, 1}, {3, 1}}
        << QStringList{
               QStringLiteral("Ledger: Budget & Mon seni geçti · budget · rakip #1, sen #2"),
               QStringLiteral(
                   "Cafe\u0301 👨‍👩‍👧‍👦 Budget Keeper seni geçti · budget · rakip "
                   "#1, sen #2")};
}

void TestChangeLines::linesOfOneCheck()
{
    QFETCH(Ranks, before);
    QFETCH(std::optional<Rivals>, rivalsBefore);
    QFETCH(Ranks, after);
    QFETCH(Rivals, rivalsAfter);
    QFETCH(QStringList, lines);
    // The earlier check goes first; swapped, each arrow would turn round. The app's name appears
    // in the lines only as "Notes", the part before the dash.
    QCOMPARE(ChangeLines::forKeyword(measured(before, rivalsBefore), measured(after, rivalsAfter),
                                     QStringLiteral("Notes - Budget Planner"), nameOf),
             lines);
}

QTEST_GUILESS_MAIN(TestChangeLines)
#include "tst_change_lines.moc"
