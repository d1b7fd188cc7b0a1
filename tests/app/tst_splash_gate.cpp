#include "app/splash_gate.h"
#include "support/painter_warnings.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

using namespace Zarvel;

namespace {

// Plays the splash through at once: its timer runs out and its fade reaches its end, after checking
// that they are set to the promised times.
void playThrough(SplashGate &gate)
{
    auto *timer = gate.findChild<QTimer *>(QStringLiteral("splashTimer"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), SplashGate::shownMs);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    timer->start(0);
    QPropertyAnimation *fade = nullptr;
    QTRY_VERIFY((fade = gate.splash()->findChild<QPropertyAnimation *>(QStringLiteral("splashFade"))));
    QCOMPARE(fade->duration(), SplashGate::fadeMs);
    QVERIFY(gate.splash());
    fade->setCurrentTime(SplashGate::fadeMs);
    QTRY_VERIFY(gate.isDone());
}

} // namespace

class TestSplashGate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coversThenFades();
    void eachWindowHasItsOwn();
    void fadesWithoutPainterWarnings();
};

void TestSplashGate::coversThenFades()
{
    auto *content = new QLabel(QStringLiteral("content"));
    SplashGate gate(content);
    gate.resize(800, 600);
    QVERIFY(gate.splash());
    gate.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gate));
    // The splash covers the whole content, on top of it, while the content is live underneath.
    QCOMPARE(gate.splash()->geometry(), gate.rect());
    QCOMPARE(gate.childAt(400, 300), gate.splash()->childAt(400, 300)
                                         ? gate.splash()->childAt(400, 300)
                                         : static_cast<QWidget *>(gate.splash()));
    QVERIFY(content->isVisible());
    playThrough(gate);
    QCOMPARE(gate.childAt(400, 300), content);
}

void TestSplashGate::eachWindowHasItsOwn()
{
    SplashGate first(new QLabel);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    playThrough(first);

    // A window opened later starts its own splash; the first stays uncovered.
    SplashGate second(new QLabel);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(second.splash());
    QVERIFY(first.isDone());
    playThrough(second);
}

// The entrance's fade and the splash's own fade out never wrap one another.
void TestSplashGate::fadesWithoutPainterWarnings()
{
    Test::PainterWarnings warnings;
    SplashGate gate(new QLabel(QStringLiteral("content")));
    gate.resize(800, 600);
    gate.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gate));
    QTRY_VERIFY_WITH_TIMEOUT(gate.isDone(), 3000);
    QCOMPARE(warnings.seen, QStringList());
}

QTEST_MAIN(TestSplashGate)
#include "tst_splash_gate.moc"
