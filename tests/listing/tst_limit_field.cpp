/*
 * Checks a text field with a limit that warns and does not cut. The counter works in graphemes,
 * what a reader sees as one character, and text over the limit is kept and flagged. Only edits
 * made in the field emit edited(), not setText().
 */
#include "listing/limit_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestLimitField : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsGraphemesAndKeepsEverything_data();
    void countsGraphemesAndKeepsEverything();
    void setTextIsNoEdit();
};

void TestLimitField::countsGraphemesAndKeepsEverything_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("over");
    QTest::newRow("at the limit") << QString(30, u'x') << u"30/30"_s << false;
    QTest::newRow("one over") << QString(31, u'x') << u"31/30"_s << true;
    // Several emoji joined by zero-width joiners form a single grapheme.
    QTest::newRow("family emoji") << u"👨‍👩‍👧‍👦"_s << u"1/30"_s << false;
    QTest::newRow("flag") << u"🇹🇷"_s << u"1/30"_s << false;
    // Four code points, but each combining mark joins the letter before it, which leaves two
    // graphemes.
    QTest::newRow("combining marks") << u"i\u0307e\u0301"_s << u"2/30"_s << false;
    // Far over the limit, to show that the input is not truncated.
    QTest::newRow("thousands") << QString(5000, u'y') << u"5000/30"_s << true;
}

void TestLimitField::countsGraphemesAndKeepsEverything()
{
    QFETCH(QString, text);
    QFETCH(QString, counter);
    QFETCH(bool, over);
    LimitField field(u"Başlık"_s, 30, u"titleInput"_s);
    QSignalSpy edits(&field, &LimitField::edited);
    // insert() puts in the whole text as one edit, so exactly one signal is expected however long
    // the text is.
    field.edit()->insert(text);
    QCOMPARE(field.text(), text);
    QCOMPARE(field.counterText(), counter);
    QCOMPARE(field.isOverLimit(), over);
    QCOMPARE(edits.size(), 1);
    QCOMPARE(field.edit()->accessibleName(), u"Başlık"_s);
}

void TestLimitField::setTextIsNoEdit()
{
    LimitField field(u"Başlık"_s, 30, u"titleInput"_s);
    QSignalSpy edits(&field, &LimitField::edited);
    field.setText(u"Focus"_s);
    QCOMPARE(field.counterText(), u"5/30"_s);
    QCOMPARE(edits.size(), 0);
}

QTEST_MAIN(TestLimitField)
#include "tst_limit_field.moc"
