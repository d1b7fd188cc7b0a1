/*
 * Checks that a chip shows a word followed by its count, and that only the count uses the
 * secondary colour.
 */
#include "listing/count_chip.h"

#include "ui/ds.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestCountChip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countInTheSecondaryColour();
};

void TestCountChip::countInTheSecondaryColour()
{
    CountChip chip(u"focus"_s, 3);
    auto *word = chip.findChild<QLabel *>(u"wordLabel"_s);
    auto *count = chip.findChild<QLabel *>(u"countLabel"_s);
    QCOMPARE(word->text(), u"focus"_s);
    QCOMPARE(count->text(), u"3"_s);
    QCOMPARE(count->palette().color(QPalette::WindowText), DS::secondary());
    QVERIFY(word->palette().color(QPalette::WindowText) != DS::secondary());
    // The count follows the word inside the capsule.
    chip.resize(chip.sizeHint());
    chip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chip));
    QVERIFY(count->geometry().left() > word->geometry().right());
    QVERIFY(chip.rect().contains(count->geometry()));
}

QTEST_MAIN(TestCountChip)
#include "tst_count_chip.moc"
