/*
 * Checks how Simulator predicts the effect of a listing edit on keyword ranks. The tests build up
 * from small steps: words are normalised, a term is scored against one listing, and useless words
 * in the keyword field are found. Then run() compares an old and an edited listing for given
 * keywords and returns rows with an estimated rank and a Turkish reason text. The last tests store
 * a pair of listings in preferences under an id and read it back, which is the only part that
 * needs a temporary home.
 */
#include "core/preferences.h"
#include "services/simulator.h"
#include "support/data_fixture.h"
#include "support/test_env.h"

#include <QTest>

using namespace Zarvel;
using Zarvel::Test::trackedKeyword;
using namespace Qt::StringLiterals;

// QTest::addColumn() refuses a type that is not declared to the meta-type system, so a new column
// type needs its own line here, outside any namespace.
Q_DECLARE_METATYPE(Zarvel::TrackedKeyword)
Q_DECLARE_METATYPE(Zarvel::Simulator::Listing)
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestSimulator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalising();
    void match_data();
    void match();
    void wastedWords();
    void estimate_data();
    void estimate();
    void orderByChangeThenPopularity();
    void saveAndLoad();
    void unusableStoredPairs_data();
    void unusableStoredPairs();
};

namespace {
// The single history entry makes `rank` the current rank. Leaving it out still adds an entry, one
// without a rank, so the keyword counts as measured but unranked.
TrackedKeyword keyword(const QString &term, std::optional<qint64> rank = {},
                       std::optional<qint64> difficulty = {}, std::optional<qint64> popularity = {})
{
    TrackedKeyword k = trackedKeyword(1, term);
    k.history.append({Date{86400}, rank});
    k.difficulty = difficulty;
    k.popularity = popularity;
    return k;
}

const Simulator::Listing photoListing{u"Photo Editor Pro"_s, u"Filters for pictures"_s, {}};
} // namespace

void TestSimulator::normalising()
{
    QCOMPARE(Simulator::normalized(u"filters"_s), u"filter"_s);
    QCOMPARE(Simulator::normalized(u"apps"_s), u"app"_s);
    // A final s stays after another s, and the three-letter words below keep theirs too, while the
    // four-letter "apps" loses it.
    QCOMPARE(Simulator::normalized(u"glass"_s), u"glass"_s);
    QCOMPARE(Simulator::normalized(u"bus"_s), u"bus"_s);
    QCOMPARE(Simulator::normalized(u"ios"_s), u"ios"_s);
}

void TestSimulator::match_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<double>("score");

    const QString title = photoListing.title;
    const QString subtitle = photoListing.subtitle;
    // The rows fit an average over the words of the term, with 3 for a title word, 2 for subtitle
    // and 1 for the keyword field. Here (3 + 3) / 2 gives 3.0, and the words standing together in
    // order add 0.5.
    QTest::newRow("title phrase") << u"photo editor"_s << title << subtitle << QString() << 3.5;
    QTest::newRow("subtitle, no phrase") << u"picture filter"_s << title << subtitle << QString() << 2.0;
    QTest::newRow("title and subtitle") << u"photo filter"_s << title << subtitle << QString() << 2.5;
    // One word found nowhere brings the whole score to 0, not to half of the title's 3.
    QTest::newRow("missing word") << u"photo collage"_s << title << subtitle << QString() << 0.0;
    QTest::newRow("stop words only") << u"for the"_s << title << subtitle << QString() << 0.0;
    QTest::newRow("apps meets app") << u"apps"_s << u"Budget App"_s << QString() << QString() << 3.0;
    QTest::newRow("keyword field only") << u"timer"_s << u"Focus"_s << QString() << u"timer,clock"_s << 1.0;
    QTest::newRow("not next to each other")
        << u"focus timer"_s << u"Focus Pomodoro Timer"_s << QString() << QString() << 3.0;
    // The second "run" earns nothing but still counts in the average: (3 + 0) / 2 is 1.5. It is
    // not treated as a missing word, which would give 0.
    QTest::newRow("repeated word") << u"run run"_s << u"Run Tracker"_s << QString() << QString() << 1.5;
}

void TestSimulator::match()
{
    QFETCH(QString, term);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QString, keywords);
    QFETCH(double, score);
    QCOMPARE(Simulator::match(term, {title, subtitle, keywords}).score, score);
}

void TestSimulator::wastedWords()
{
    // Words already in the title are wasted, also in the plural, and a repeated one is listed once
    // per occurrence. "free" is new to the listing and so is left out of the result.
    QCOMPARE(Simulator::wasted({u"Photo Editor"_s, {}, u"editor,photos,photo,free,photo"_s}),
             (QStringList{u"editor"_s, u"photos"_s, u"photo"_s, u"photo"_s}));
    // The first "diary" does useful work, so only its two repeats are listed. A stop word is
    // wasted even when it appears once.
    QCOMPARE(Simulator::wasted({u"Notes"_s, {}, u"diary,diary,diary,with"_s}),
             (QStringList{u"diary"_s, u"diary"_s, u"with"_s}));
    QCOMPARE(Simulator::wasted({}), QStringList());
}

void TestSimulator::estimate_data()
{
    QTest::addColumn<TrackedKeyword>("keyword");
    QTest::addColumn<Simulator::Listing>("old");
    QTest::addColumn<Simulator::Listing>("edited");
    // Cells of this column are wrapped in std::optional<qint64> explicitly, because Qt Test checks
    // that the type of each value equals that of its column.
    QTest::addColumn<std::optional<qint64>>("estRank");
    QTest::addColumn<QString>("reason");

    const Simulator::Listing inField{u"Focus"_s, {}, u"timer"_s};
    const Simulator::Listing inTitle{u"Focus Timer"_s, {}, {}};
    // The score rises from 1 to 3, and 0.6 per point gives 0.6² = 0.36. 30 × 0.36 is 10.8, rounded
    // to 11.
    QTest::newRow("moves up: 30 × 0.36") << keyword(u"timer"_s, 30) << inField << inTitle
                                         << std::optional<qint64>(11) << u"timer: kelime alanı → başlık"_s;
    // The same two points in the other direction: 150 / 0.36 is about 417, past 200, so there is
    // no estimated rank.
    QTest::newRow("moves down out of the top 200")
        << keyword(u"timer"_s, 150) << inTitle << inField << std::optional<qint64>()
        << u"timer: başlık → kelime alanı"_s;
    // 1 × 0.36 would round to 0, so the result is held at 1.
    QTest::newRow("never below 1") << keyword(u"timer"_s, 1) << inField << inTitle << std::optional<qint64>(1)
                                   << u"timer: kelime alanı → başlık"_s;
    // Both words stay in the subtitle and only the phrase bonus of 0.5 is gained: 201 × 0.6^0.5 is
    // about 155.7, rounded to 156.
    QTest::newRow("unranked counts as 201, phrase only")
        << keyword(u"photo editor"_s) << Simulator::Listing{{}, u"Editor for photo"_s, {}}
        << Simulator::Listing{{}, u"Photo editor"_s, {}} << std::optional<qint64>(156)
        << u"Kelime sırası değişti"_s;
    QTest::newRow("new match with difficulty")
        << keyword(u"timer"_s, 80, 40) << Simulator::Listing{} << inTitle << std::optional<qint64>(32)
        << u"Yeni eşleşme: başlık"_s;
    // The difficulty and rank are those of the row above, but the weaker field match cannot
    // improve on 80, so the current rank stands.
    QTest::newRow("new match never worse than now")
        << keyword(u"timer"_s, 80, 40) << Simulator::Listing{} << inField << std::optional<qint64>(80)
        << u"Yeni eşleşme: kelime alanı"_s;
    QTest::newRow("new match, unknown difficulty, unranked")
        << keyword(u"timer"_s) << Simulator::Listing{} << inField << std::optional<qint64>(120)
        << u"Yeni eşleşme: kelime alanı"_s;
    QTest::newRow("new match at best 5") << keyword(u"timer"_s, 80, 1) << Simulator::Listing{} << inTitle
                                         << std::optional<qint64>(5) << u"Yeni eşleşme: başlık"_s;
    QTest::newRow("removed word") << keyword(u"focus timer"_s, 12) << inTitle
                                  << Simulator::Listing{u"Focus"_s, {}, {}} << std::optional<qint64>()
                                  << u"Silindi: timer"_s;
    // A word absent from both listings gives no basis for a change, so the current rank is kept,
    // unlike the removed word above, which loses it.
    QTest::newRow("missing in both") << keyword(u"focus collage"_s, 40) << inTitle << inTitle
                                     << std::optional<qint64>(40) << u"Eksik: collage"_s;
    QTest::newRow("stop words only") << keyword(u"for the"_s, 40) << inTitle << inTitle
                                     << std::optional<qint64>(40) << u"Eşleşmiyor"_s;
    QTest::newRow("unchanged") << keyword(u"timer"_s, 7) << inTitle << Simulator::Listing{u"Timer"_s, {}, {}}
                               << std::optional<qint64>(7) << u"Değişmedi"_s;
}

void TestSimulator::estimate()
{
    QFETCH(TrackedKeyword, keyword);
    QFETCH(Simulator::Listing, old);
    QFETCH(Simulator::Listing, edited);
    QFETCH(std::optional<qint64>, estRank);
    QFETCH(QString, reason);
    const QList<Simulator::Row> rows = Simulator::run({keyword}, old, edited);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].estRank, estRank);
    QCOMPARE(rows[0].reason, reason);
    QCOMPARE(rows[0].keyword, keyword);
}

void TestSimulator::orderByChangeThenPopularity()
{
    const Simulator::Listing old{u"Focus"_s, {}, u"timer,clock"_s};
    const Simulator::Listing edited{u"Focus Timer Clock"_s, {}, {}};
    const QList<TrackedKeyword> keywords{
        keyword(u"focus"_s, 3),         // unchanged
        keyword(u"timer"_s, 9, {}, 10), // +2
        keyword(u"clock"_s, 9, {}, 50), // +2, more popular
        keyword(u"deep"_s, 9),          // unchanged, no popularity
        keyword(u"focus deep"_s, 9),    // unchanged, no popularity
    };
    // Both moved keywords gain the same two points, so popularity 50 goes before 10. The other
    // three tie and keep their input order.
    QStringList terms;
    for (const Simulator::Row &row : Simulator::run(keywords, old, edited))
        terms.append(row.keyword.term);
    QCOMPARE(terms, (QStringList{u"clock"_s, u"timer"_s, u"focus"_s, u"deep"_s, u"focus deep"_s}));
}

void TestSimulator::saveAndLoad()
{
    Test::TempHome home;
    QVERIFY(!Simulator::load(home.preferences(), 7));
    const Simulator::Listing old{u"Focus: Timer"_s, u"Çalış 👩‍💻"_s, u"pomodoro"_s};
    const Simulator::Listing edited{u"Focus Timer"_s, {}, u"study,clock"_s};
    Simulator::save(home.preferences(), 7, old, edited);
    QCOMPARE(Simulator::load(home.preferences(), 7), (std::pair{old, edited}));
    QVERIFY(!Simulator::load(home.preferences(), 8));
    home.preferences().sync();
    // Pins the key format, since renaming the key would lose pairs that are already stored.
    QVERIFY(home.preferences().contains(u"sim.7"_s));
}

void TestSimulator::unusableStoredPairs_data()
{
    QTest::addColumn<QJsonValue>("stored");
    // A complete listing, so that the rows built from it fail only for the wrong count or for the
    // missing "keywords" in the second object.
    const QString one = uR"({"title":"a","subtitle":"b","keywords":"c"})"_s;
    QTest::newRow("not JSON") << QJsonValue(u"[{"_s);
    QTest::newRow("one listing") << QJsonValue(u"["_s + one + u"]"_s);
    QTest::newRow("three listings") << QJsonValue(u"["_s + one + u","_s + one + u","_s + one + u"]"_s);
    QTest::newRow("a key missing") << QJsonValue(u"["_s + one + uR"(,{"title":"a","subtitle":"b"}])"_s);
    QTest::newRow("not text") << QJsonValue(42);
}

void TestSimulator::unusableStoredPairs()
{
    QFETCH(QJsonValue, stored);
    Test::TempHome home;
    home.preferences().setValue(u"sim.3"_s, stored);
    QVERIFY(!Simulator::load(home.preferences(), 3));
    // An unusable value must not block later saves: the new pair replaces it, and `second` is the
    // edited listing.
    Simulator::save(home.preferences(), 3, {u"x"_s, {}, {}}, {u"y"_s, {}, {}});
    QCOMPARE(Simulator::load(home.preferences(), 3)->second.title, u"y"_s);
}

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
