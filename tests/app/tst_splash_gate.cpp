#include "app/splash_gate.h"
#include "support/painter_warnings.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

using namespace Zarvel;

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
    QElapsedTimer clock;
    gate.show();
    clock.start();
    QVERIFY(QTest::qWaitForWindowExposed(&gate));
    // The splash covers the whole content, on top of it, while the content is live underneath.
    QCOMPARE(gate.splash()->geometry(), gate.rect());
    QCOMPARE(gate.childAt(400, 300), gate.splash()->childAt(400, 300)
                                         ? gate.splash()->childAt(400, 300)
                                         : static_cast<QWidget *>(gate.splash()));
    QVERIFY(content->isVisible());
    QTest::qWait(SplashGate::shownMs - 300);
    QVERIFY(gate.splash());
    QTRY_VERIFY_WITH_TIMEOUT(gate.isDone(), 3000);
    QVERIFY(clock.elapsed() >= SplashGate::shownMs + SplashGate::fadeMs - 50);
    QCOMPARE(gate.childAt(400, 300), content);
}

void TestSplashGate::eachWindowHasItsOwn()
{
    SplashGate first(new QLabel);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QTRY_VERIFY_WITH_TIMEOUT(first.isDone(), 3000);

    // A window opened later starts its own splash; the first stays uncovered.
    SplashGate second(new QLabel);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(second.splash());
    QVERIFY(first.isDone());
    QTRY_VERIFY_WITH_TIMEOUT(second.isDone(), 3000);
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
