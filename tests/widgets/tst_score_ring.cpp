/*
 * Checks the ring's geometry, colours and number size through its static functions, and then the
 * run from one score to another on a real widget. The animation is moved by setting its time, so
 * no test waits for it.
 */
#include "ui/ds.h"
#include "widgets/score_ring.h"

#include <QTest>
#include <QVariantAnimation>

using namespace Zarvel;

class TestScoreRing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arc_data();
    void arc();
    void bands_data();
    void bands();
    void label_data();
    void label();
    void changeRunsToTheNewScore();
};

void TestScoreRing::arc_data()
{
    // Spans are in Qt's sixteenths of a degree, negative for clockwise. A score of 25 is a quarter
    // of 360 degrees, so 90 * 16 = 1440 with a minus sign.
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("span");
    QTest::newRow("0 draws the track only") << 0 << 0;
    // From 12 o'clock clockwise to 3 o'clock.
    QTest::newRow("25") << 25 << -90 * 16;
    QTest::newRow("100 closes the circle") << 100 << -360 * 16;
}

void TestScoreRing::arc()
{
    QFETCH(int, score);
    QFETCH(int, span);
    // Qt counts angles from 3 o'clock counter-clockwise, so 12 o'clock is at 90 degrees.
    QCOMPARE(ScoreRing::arcStart(), 90 * 16);
    QCOMPARE(ScoreRing::arcSpan(score), span);
}

void TestScoreRing::bands_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QColor>("color");
    // The rows sit on both sides of each limit: 75 belongs to the upper band, 74 and 50 to the
    // middle one, 49 to the lower.
    QTest::newRow("75") << 75 << DS::up();
    QTest::newRow("74") << 74 << DS::caution();
    QTest::newRow("50") << 50 << DS::caution();
    QTest::newRow("49") << 49 << DS::down();
}

void TestScoreRing::bands()
{
    QFETCH(int, score);
    QFETCH(QColor, color);
    QCOMPARE(ScoreRing::bandColor(score), color);
}

void TestScoreRing::label_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("pixels");
    QTest::addColumn<bool>("scale");
    // The number is 0.32 of the ring's size, as in 30 * 0.32 = 9.6 and 132 * 0.32 = 42.24. The
    // scale appears only above 60, hence the neighbouring rows 60 and 61.
    QTest::newRow("header") << 30 << 9.6 << false;
    QTest::newRow("chip") << 44 << 14.08 << false;
    QTest::newRow("60") << 60 << 19.2 << false;
    QTest::newRow("61") << 61 << 19.52 << true;
    QTest::newRow("page") << 132 << 42.24 << true;
}

void TestScoreRing::label()
{
    QFETCH(int, size);
    QFETCH(qreal, pixels);
    QFETCH(bool, scale);
    // QCOMPARE allows for rounding in floating-point values, so the products need not match to the
    // last bit.
    QCOMPARE(ScoreRing::numberPixels(size), pixels);
    QCOMPARE(ScoreRing::showsScale(size), scale);
    const ScoreRing ring(40, size, 4);
    QCOMPARE(ring.sizeHint(), QSize(size, size));
}

void TestScoreRing::changeRunsToTheNewScore()
{
    ScoreRing ring(20, 132, 14);
    // The first score is shown at once, without a run from zero.
    QCOMPARE(ring.shownScore(), 20.0);
    ring.setScore(80);
    // score() and the accessible name take the new value immediately; only shownScore() passes
    // through the values between.
    QCOMPARE(ring.score(), 80);
    QCOMPARE(ring.accessibleName(), QStringLiteral("80"));
    auto *animation = ring.findChild<QVariantAnimation *>(QStringLiteral("scoreAnimation"));
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // A sixth of the way is enough to tell a gradual run from a jump: the value must have left 20
    // and not yet reached 80.
    animation->setCurrentTime(animation->duration() / 6);
    QVERIFY(ring.shownScore() > 20 && ring.shownScore() < 80);
    animation->setCurrentTime(animation->duration());
    QCOMPARE(ring.shownScore(), 80.0);
}

QTEST_MAIN(TestScoreRing)
#include "tst_score_ring.moc"
