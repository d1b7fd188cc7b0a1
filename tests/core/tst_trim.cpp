/*
 * Calls trimBlanks() twice on each text, with its default blanks and with Blanks::allSpaces, and
 * compares both results. The rows pin down the difference: the default removes spaces and tabs at
 * the ends, allSpaces also no-break and typographic spaces. Neither removes line breaks or inner
 * blanks.
 */
#include "core/trim.h"

#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestTrim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trimBlanks_data();
    void trimBlanks();
};

void TestTrim::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spacesAndTabs");
    QTest::addColumn<QString>("allSpaces");
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("only blanks") << u" \t "_s << QString() << QString();
    QTest::newRow("inside stays") << u"\t photo  editor \t"_s << u"photo  editor"_s << u"photo  editor"_s;
    // Trimming stops at the first line break from either end.
    QTest::newRow("line breaks stay") << u" \nphoto\r\n "_s << u"\nphoto\r\n"_s << u"\nphoto\r\n"_s;
    QTest::newRow("no-break space") << u"\u00A0photo\u00A0"_s << u"\u00A0photo\u00A0"_s << u"photo"_s;
    QTest::newRow("typographic spaces")
        << u"\u2003\u3000photo \u2009"_s << u"\u2003\u3000photo \u2009"_s << u"photo"_s;
}

void TestTrim::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, spacesAndTabs);
    QFETCH(QString, allSpaces);
    // Qualified because the test method of the same name hides the function inside this class.
    QCOMPARE(Zarvel::trimBlanks(text), spacesAndTabs);
    QCOMPARE(Zarvel::trimBlanks(text, Blanks::allSpaces), allSpaces);
}

QTEST_GUILESS_MAIN(TestTrim)
#include "tst_trim.moc"
