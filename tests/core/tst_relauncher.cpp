/*
 * Checks that a relaunch asks for the running program with its own arguments, and that a real
 * Relauncher ends the event loop with code 0 and still holds the request afterwards.
 */
#include "core/relauncher.h"
#include "support/recording_relauncher.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace std::chrono_literals;

class TestRelauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asksForThisProgramWithItsArguments();
    void endsTheRunAndKeepsTheNextStart();
};

void TestRelauncher::asksForThisProgramWithItsArguments()
{
    RecordingRelauncher relauncher;

    relauncher.relaunch();

    QCOMPARE(relauncher.asked.size(), 1);
    QCOMPARE(relauncher.asked.first().program, QCoreApplication::applicationFilePath());
    // The first argument is the program's own path; mid(1) drops it, so that it is not passed on
    // as an argument.
    QCOMPARE(relauncher.asked.first().arguments, QCoreApplication::arguments().mid(1));
}

// The application entry starts the next program only after the event loop has ended.
void TestRelauncher::endsTheRunAndKeepsTheNextStart()
{
    Relauncher relauncher;
    QVERIFY(!relauncher.requested());
    // The zero timer fires only once exec() runs, since ending a loop that has not started would
    // do nothing.
    QTimer::singleShot(0, qApp, [&relauncher] { relauncher.relaunch(); });
    // A run that never ends is stopped here with another code.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    stuck.start(60s);

    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(relauncher.requested());
    QCOMPARE(relauncher.requested()->program, QCoreApplication::applicationFilePath());
    QCOMPARE(relauncher.requested()->arguments, QCoreApplication::arguments().mid(1));
}

QTEST_GUILESS_MAIN(TestRelauncher)
#include "tst_relauncher.moc"
