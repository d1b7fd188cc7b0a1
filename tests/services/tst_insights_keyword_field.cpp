/*
 * Checks how Insights::keywordField packs the words of tracked keywords into one comma-separated
 * field of limited length. Words that the title or subtitle already covers are left out, the rest
 * are placed by the score of their keyword, and those that do not fit are reported as dropped.
 * Each row gives the inputs and the three expected results: the field, the words used and the
 * words dropped.
 */
#include "services/insights.h"
#include "support/data_fixture.h"

#include <QTest>

using namespace Zarvel;
using Zarvel::Test::trackedKeyword;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<TrackedKeyword>)

class TestKeywordField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compose_data();
    void compose();
};

namespace {
using Ranks = QList<std::optional<qint64>>;

// Builds a keyword whose history has one entry a day, oldest first, so the last element of
// `history` is the latest rank. An empty element is a day without a rank.
TrackedKeyword keyword(const QString &term, std::optional<qint64> popularity = {},
                       std::optional<qint64> difficulty = {}, const Ranks &history = {})
{
    TrackedKeyword k = trackedKeyword(1, term);
    k.popularity = popularity;
    k.difficulty = difficulty;
    double day = 0;
    for (const auto &rank : history)
        k.history.append({Date{day += 86400}, rank});
    return k;
}
} // namespace

void TestKeywordField::compose_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("dropped");

    QTest::newRow("no keywords") << QList<TrackedKeyword>() << u"Photo Editor"_s << QString() << 100
                                 << QString() << QStringList() << QStringList();
    // Both words are covered, "editors" through its singular in the title. A covered word is
    // neither used nor dropped, so all three results are empty.
    QTest::newRow("plural of a title word")
        << QList{keyword(u"photo editors"_s)} << u"Photo Editor"_s << QString() << 100 << QString()
        << QStringList() << QStringList();
    // Taking the s off "bus" would leave "bu", which the subtitle holds. A word this short is not
    // treated as a plural, so it is kept.
    QTest::newRow("short plural is a word of its own")
        << QList{keyword(u"bus"_s)} << QString() << u"Bu"_s << 100 << u"bus"_s << QStringList{u"bus"_s}
        << QStringList();
    // The plural rule works in one direction: a singular covers its plural, but "Photos" in the
    // title does not cover "photo".
    QTest::newRow("singular of a taken plural")
        << QList{keyword(u"photo"_s)} << u"Photos"_s << QString() << 100 << u"photo"_s
        << QStringList{u"photo"_s} << QStringList();
    // Words already placed count as taken too. With equal scores "note" goes in first and then
    // covers "notes".
    QTest::newRow("plural of a word placed before")
        << QList{keyword(u"note"_s), keyword(u"notes"_s)} << QString() << QString() << 100 << u"note"_s
        << QStringList{u"note"_s} << QStringList();
    // The stop words "to" and "app" vanish without being listed as dropped.
    QTest::newRow("stop words") << QList{keyword(u"to do list app"_s)} << QString() << QString() << 100
                                << u"do,list"_s << QStringList{u"do"_s, u"list"_s} << QStringList();
    QTest::newRow("splits at punctuation, repeats once")
        << QList{keyword(u"to-do & notes' notes"_s)} << QString() << QString() << 100 << u"do,notes"_s
        << QStringList{u"do"_s, u"notes"_s} << QStringList();
    QTest::newRow("best score first")
        << QList{keyword(u"daily planner"_s), keyword(u"habit tracker"_s, 60, 40, {3})} << QString()
        << QString() << 100 << u"habit,tracker,daily,planner"_s
        << QStringList{u"habit"_s, u"tracker"_s, u"daily"_s, u"planner"_s} << QStringList();
    QTest::newRow("equal scores keep their order")
        << QList{keyword(u"zeta"_s), keyword(u"alpha"_s)} << QString() << QString() << 100 << u"zeta,alpha"_s
        << QStringList{u"zeta"_s, u"alpha"_s} << QStringList();
    // The keywords differ by one point of difficulty, worth half a point of score. If that half
    // were rounded away they would tie, and "odd" would stay first.
    QTest::newRow("half a difficulty point counts")
        << QList{keyword(u"odd"_s, 40, 1), keyword(u"even"_s, 40, 0)} << QString() << QString() << 100
        << u"even,odd"_s << QStringList{u"even"_s, u"odd"_s} << QStringList();
    // 30 + 0, 25 + 10, and 21 + 10 for a keyword that left the top 200.
    QTest::newRow("top ten bonus") << QList{keyword(u"tenth"_s, 30, 0, {10}),
                                            keyword(u"eleventh"_s, 25, 0, {11}),
                                            keyword(u"gone"_s, 21, 0, {3, std::nullopt})}
                                   << QString() << QString() << 100 << u"eleventh,gone,tenth"_s
                                   << QStringList{u"eleventh"_s, u"gone"_s, u"tenth"_s} << QStringList();
    // "habit,plan" has 10 characters, one more than the limit, although the letters alone are 9.
    QTest::newRow("commas count toward the limit")
        << QList{keyword(u"habit plan"_s)} << QString() << QString() << 9 << u"habit"_s
        << QStringList{u"habit"_s} << QStringList{u"plan"_s};
    QTest::newRow("over the limit, later words still fit")
        << QList{keyword(u"calendar todo go"_s), keyword(u"calendar"_s)} << QString() << QString() << 5
        << u"todo"_s << QStringList{u"todo"_s} << QStringList{u"calendar"_s, u"go"_s, u"calendar"_s};
    // "için" and "ve" are left out as stop words, so the list is not limited to English.
    QTest::newRow("Turkish letters") << QList{keyword(u"şarkı sözleri için"_s),
                                              keyword(u"çiğ köfte ve ayran"_s)}
                                     << QString() << QString() << 100 << u"şarkı,sözleri,çiğ,köfte,ayran"_s
                                     << QStringList{u"şarkı"_s, u"sözleri"_s, u"çiğ"_s, u"köfte"_s,
                                                    u"ayran"_s}
                                     << QStringList();
    // "İ" lower-cases to i and a combining dot: 8 characters in 9 code units, unlike the title's plain i.
    QTest::newRow("dotted capital I")
        << QList{keyword(u"İstanbul"_s)} << u"Istanbul Guide"_s << QString() << 8 << u"i\u0307stanbul"_s
        << QStringList{u"i\u0307stanbul"_s} << QStringList();
    // An e followed by a combining accent is the same letter as the single é. The word must be
    // brought to one form before it is compared with the title, or "café" would be added again.
    QTest::newRow("decomposed accent stays in the word and meets the composed one")
        << QList{keyword(u"cafe\u0301 menu"_s)} << u"Caf\u00e9"_s << QString() << 100 << u"menu"_s
        << QStringList{u"menu"_s} << QStringList();
}

void TestKeywordField::compose()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(int, limit);
    QFETCH(QString, field);
    QFETCH(QStringList, used);
    QFETCH(QStringList, dropped);
    // The limit is passed explicitly in all rows, so none depends on a default.
    const Insights::KeywordFieldSuggestion result = Insights::keywordField(keywords, title, subtitle, limit);
    QCOMPARE(result.field, field);
    QCOMPARE(result.used, used);
    QCOMPARE(result.dropped, dropped);
}

QTEST_GUILESS_MAIN(TestKeywordField)
#include "tst_insights_keyword_field.moc"
