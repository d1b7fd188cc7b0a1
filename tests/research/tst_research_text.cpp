#include "research/research_text.h"

#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestResearchText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
    void stopWordsAreBuiltOnce();
    void daysSince_data();
    void daysSince();
};

void TestResearchText::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("only short pieces") << u"a b c 12 !!"_s << QStringList();
    QTest::newRow("stop words and short words")
        << u"The App is GREAT for kids, kids love it"_s << QStringList{u"kids"_s, u"kids"_s};
    QTest::newRow("apostrophe splits") << u"Don't stop"_s << QStringList{u"don"_s, u"stop"_s};
    QTest::newRow("turkish stop words") << u"çok güzel uygulama"_s << QStringList{u"güzel"_s};
    QTest::newRow("digits split") << u"mp3player"_s << QStringList{u"player"_s};
    QTest::newRow("capital I is not dotless") << u"IDEA Ideas"_s << QStringList{u"idea"_s, u"ideas"_s};
    QTest::newRow("combining marks stay in the word")
        << u"cafe\u0301s yes"_s << QStringList{u"cafe\u0301s"_s, u"yes"_s};
    QTest::newRow("hyphen and repeats")
        << u"sleep-sleep sounds"_s << QStringList{u"sleep"_s, u"sleep"_s, u"sounds"_s};
}

void TestResearchText::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(ResearchText::tokens(text), words);
}

void TestResearchText::stopWordsAreBuiltOnce()
{
    QCOMPARE(&ResearchText::stopWords(), &ResearchText::stopWords());
    QCOMPARE(ResearchText::stopWords().size(), 61);
    QVERIFY(ResearchText::stopWords().contains(u"i\u00e7in"_s));
}

void TestResearchText::daysSince_data()
{
    const QDateTime now = QDateTime(QDate(2024, 5, 10), QTime(12, 0), Qt::UTC);
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<qint64>>("days");
    QTest::newRow("absent") << std::optional<QString>() << now << std::optional<qint64>();
    QTest::newRow("no date") << std::optional<QString>(u"yesterday"_s) << now << std::optional<qint64>();
    QTest::newRow("36 hours ago") << std::optional<QString>(u"2024-05-09T00:00:00Z"_s) << now
                                  << std::optional<qint64>(1);
    QTest::newRow("10 hours ahead") << std::optional<QString>(u"2024-05-10T22:00:00Z"_s) << now
                                    << std::optional<qint64>(0);
    QTest::newRow("offset zone") << std::optional<QString>(u"2024-05-01T15:00:00+03:00"_s) << now
                                 << std::optional<qint64>(9);
    QTest::newRow("fractional seconds")
        << std::optional<QString>(u"2024-05-01T12:00:00.000Z"_s) << now << std::optional<qint64>();
    QTest::newRow("no zone") << std::optional<QString>(u"2024-05-01T12:00:00"_s) << now
                             << std::optional<qint64>();
}

void TestResearchText::daysSince()
{
    QFETCH(std::optional<QString>, text);
    QFETCH(QDateTime, now);
    QFETCH(std::optional<qint64>, days);
    QCOMPARE(ResearchText::daysSince(text, now), days);
}

QTEST_GUILESS_MAIN(TestResearchText)
#include "tst_research_text.moc"
