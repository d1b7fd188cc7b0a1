/*
 * Checks how a keyword's newest rank is weighed against the ranks of rival apps to give a symbol,
 * a short text and a help text, and how an app name is cut to its short form. One store, loaded
 * without keywords, serves the whole class, and the cells take the app names from it. Each case
 * builds its own keyword and cell and leaves the store as it was, so the order of the cases does
 * not matter.
 */
#include "core/l10n.h"
#include "core/store.h"
#include "keyword_fixture.h"
#include "keywords/rival_cell.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(RivalRanks)

class TestRivalCell : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Run once for the class, unlike init() and cleanup(), which would load the store again for
    // every row.
    void initTestCase();
    void cleanupTestCase();
    void cell_data();
    void cell();
    void shortName_data();
    void shortName();

private:
    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Store> m_store;
};

namespace {
// Must differ from the id of every app in the data file, or the cell would show a name where the
// test expects the number.
constexpr qint64 untrackedApp = 999000;
}

void TestRivalCell::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    writeDataFile(tracking({}));
    m_store = std::make_unique<Store>(m_home->preferences());
}

void TestRivalCell::cleanupTestCase()
{
    m_store.reset();
    m_home.reset();
}

void TestRivalCell::cell_data()
{
    // The best rival is the one with the lowest rank. The keyword is ahead only with a lower rank
    // than that: 4 against 10 is ahead, 3 against 3 is behind, and no rank at all is behind even
    // 150.
    QTest::addColumn<Ranks>("ranks");
    QTest::addColumn<RivalRanks>("rivals");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("help");

    const QString forest3 = u"#3 Forest - Stay Focused"_s;
    const QString focused7 = u"#7 Be Focused | Timer"_s;
    const QString none = tx("Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + "
                            "düğmesine bas.");
    QTest::newRow("no rival ranks") << Ranks{5} << RivalRanks() << true << QString() << u"-"_s << none;
    QTest::newRow("empty rival ranks")
        << Ranks{5} << RivalRanks(QMap<qint64, qint64>()) << true << QString() << u"-"_s << none;
    QTest::newRow("behind the best of two: its short name, every rival by rank in the help")
        << Ranks{5} << RivalRanks({{focusedApp, 7}, {forestApp, 3}}) << false << u"arrow.down"_s
        << u"#3 Forest"_s << forest3 + u'\n' + focused7;
    QTest::newRow("an equal rank is behind")
        << Ranks{3} << RivalRanks({{forestApp, 3}}) << false << u"arrow.down"_s << u"#3 Forest"_s << forest3;
    // When ahead, the text names no rival; the help still lists them.
    QTest::newRow("ahead") << Ranks{4} << RivalRanks({{focusedApp, 10}}) << false << u"arrow.up"_s
                           << tx("Öndesin") << u"#10 Be Focused | Timer"_s;
    QTest::newRow("unranked is behind a rival at 150")
        << Ranks{8, std::nullopt} << RivalRanks({{forestApp, 150}}) << false << u"arrow.down"_s
        << u"#150 Forest"_s << u"#150 Forest - Stay Focused"_s;
    QTest::newRow("a rival no longer tracked shows its id")
        << Ranks{9} << RivalRanks({{untrackedApp, 2}, {forestApp, 4}}) << false << u"arrow.down"_s
        << u"#2 999000"_s << u"#2 999000\n#4 Forest - Stay Focused"_s;
    // A QMap is walked by key, whatever the order in the braces, so this row relies on forestApp
    // being the smaller id.
    QTest::newRow("equal best ranks: the first in the map's order wins, and keeps its place in the help")
        << Ranks{9} << RivalRanks({{focusedApp, 2}, {forestApp, 2}}) << false << u"arrow.down"_s
        << u"#2 Forest"_s << u"#2 Forest - Stay Focused\n#2 Be Focused | Timer"_s;
}

void TestRivalCell::cell()
{
    QFETCH(Ranks, ranks);
    QFETCH(RivalRanks, rivals);
    const RivalCell cell(*m_store, keyword(u"timer"_s, ranks, std::nullopt, std::nullopt, rivals));
    QTEST(cell.empty, "empty");
    QTEST(cell.symbol(), "symbol");
    QTEST(cell.text, "text");
    QTEST(cell.help, "help");
}

void TestRivalCell::shortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    // The name is cut at whichever separator comes first, then spaces and tabs are trimmed from
    // the ends. "Forest - Stay: Focused" is cut at the hyphen, not the colon, and loses the space
    // left before it. A separator at the very start leaves an empty name.
    QTest::newRow("colon") << u"Focus Timer: Pomodoro"_s << u"Focus Timer"_s;
    QTest::newRow("vertical bar") << u"Be Focused | Timer"_s << u"Be Focused"_s;
    QTest::newRow("en dash") << u"Sleep – Sounds"_s << u"Sleep"_s;
    QTest::newRow("hyphen, the first separator wins") << u"Forest - Stay: Focused"_s << u"Forest"_s;
    QTest::newRow("none: the whole name, trimmed of spaces and tabs") << u" \tCalm \t"_s << u"Calm"_s;
    QTest::newRow("starts with a separator") << u"-Dash"_s << QString();
    QTest::newRow("line breaks are not trimmed") << u"Notes\n: Pro"_s << u"Notes\n"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestRivalCell::shortName()
{
    QFETCH(QString, name);
    QTEST(RivalCell::shortName(name), "shortName");
}

// No widget or icon is made here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestRivalCell)
#include "tst_rival_cell.moc"
