#include "services/words.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tokens_data();
    void tokens();
};

void TestWords::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("only short pieces") << u"a b c 12 !!"_s << QStringList();
    QTest::newRow("short words and stop words") << u"The best TO-DO app for you"_s << QStringList();
    QTest::newRow("stop words around a repeat")
        << u"The App is GREAT for kids, kids love it"_s << QStringList{u"kids"_s, u"kids"_s};
    QTest::newRow("turkish stop words") << u"çok güzel uygulama"_s << QStringList{u"güzel"_s};
    QTest::newRow("digits inside a word") << u"mp3player"_s << QStringList{u"player"_s};
    QTest::newRow("capital I is not dotless") << u"IDEA Ideas"_s << QStringList{u"idea"_s, u"ideas"_s};
    QTest::newRow("combining marks stay in the word")
        << u"cafe\u0301s yes"_s << QStringList{u"cafe\u0301s"_s, u"yes"_s};
    QTest::newRow("hyphen") << u"sleep-sleep sounds"_s << QStringList{u"sleep"_s, u"sleep"_s, u"sounds"_s};
    QTest::newRow("digits split") << u"Plan4Life 2024 x2go"_s << QStringList{u"plan"_s, u"life"_s};
    QTest::newRow("apostrophes split") << u"Don't stop"_s << QStringList{u"don"_s, u"stop"_s};
    QTest::newRow("Turkish letters") << u"ÇOK güzel Uygulama ŞİİR"_s
                                     << QStringList{u"güzel"_s, u"\u015Fi\u0307i\u0307r"_s};
    QTest::newRow("repeats kept") << u"Focus focus FOCUS"_s
                                  << QStringList{u"focus"_s, u"focus"_s, u"focus"_s};
}

void TestWords::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(Words::tokens(text), words);
}

QTEST_GUILESS_MAIN(TestWords)
#include "tst_words.moc"
