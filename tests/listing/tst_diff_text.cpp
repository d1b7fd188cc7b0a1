/*
 * Checks a line diff that works by membership and not by position. missing(a, b) gives the lines
 * of a that do not occur in b, so running it both ways gives the removed and the added lines. The
 * widget must then show exactly those rows.
 */
#include "listing/diff_text.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestDiffText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data();
    void compare();
};

void TestDiffText::compare_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("added");
    QTest::newRow("one changed line")
        << u"a\nb\nc"_s << u"a\nc\nd"_s << QStringList{u"b"_s} << QStringList{u"d"_s};
    QTest::newRow("reordered") << u"a\nb"_s << u"b\na"_s << QStringList() << QStringList();
    // Empty lines are ignored, so both sides come down to a, b.
    QTest::newRow("blank lines") << u"a\n\n\nb"_s << u"a\nb\n"_s << QStringList() << QStringList();
    // Counts do not matter: each "x" before is found after, so losing one of them is no change.
    QTest::newRow("fewer repeats") << u"x\nx"_s << u"x"_s << QStringList() << QStringList();
    // Lines are compared untrimmed, so a trailing space makes one removed and one added line.
    QTest::newRow("trailing blank") << u"a"_s << u"a "_s << QStringList{u"a"_s} << QStringList{u"a "_s};
    QTest::newRow("CRLF equals LF") << u"a\r\nb\r\n"_s << u"a\nb"_s << QStringList() << QStringList();
    QTest::newRow("unicode separators")
        << u"a\u2028b\u2029c"_s << u"a\nb\nc"_s << QStringList() << QStringList();
    // Each "q" is looked up separately and both are missing, so the line is reported twice.
    QTest::newRow("duplicates judged alone")
        << u"q\nq\nr"_s << u"r"_s << QStringList{u"q"_s, u"q"_s} << QStringList();
}

void TestDiffText::compare()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, added);
    QCOMPARE(DiffText::missing(DiffText::lines(before), DiffText::lines(after)), removed);
    QCOMPARE(DiffText::missing(DiffText::lines(after), DiffText::lines(before)), added);

    DiffText view(before, after);
    QCOMPARE(view.findChildren<QWidget *>(u"removedRow"_s).size(), removed.size());
    QCOMPARE(view.findChildren<QWidget *>(u"addedRow"_s).size(), added.size());
    QStringList shown;
    for (QLabel *label : view.findChildren<QLabel *>(u"lineLabel"_s))
        shown.append(label->text());
    // The removed lines come first, then the added ones.
    QCOMPARE(shown, removed + added);
}

QTEST_MAIN(TestDiffText)
#include "tst_diff_text.moc"
