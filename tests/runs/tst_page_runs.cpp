#include "page_runs.h"

#include "core/store.h"
#include "support/settle.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {

enum class Stage { BeforeAnswer, InFlight, Pausing };

QList<PageRun> allRuns()
{
    return researchRuns() + rivalsRuns() + keywordsRuns() + listingRuns() + reviewsRuns();
}

PageRun runNamed(const QString &name)
{
    for (const PageRun &run : allRuns()) {
        if (run.name == name)
            return run;
    }
    return {};
}

// Brings the started work to the stage; false when it never got there.
bool reach(RunBench &bench, Stage stage)
{
    switch (stage) {
    case Stage::BeforeAnswer:
        return true;
    case Stage::InFlight:
        return QTest::qWaitFor([&] { return bench.server.heldCount() > 0; });
    case Stage::Pausing:
        return QTest::qWaitFor([&] { return bench.pace.waiting() > 0; });
    }
    return false;
}

} // namespace

class TestPageRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownerGoes_data();
    void ownerGoes();
    void stopped_data();
    void stopped();
    void superseded_data();
    void superseded();

private:
    void addRows(const std::function<bool(const PageRun &)> &has, bool withStart);
};

void TestPageRuns::addRows(const std::function<bool(const PageRun &)> &has, bool withStart)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Stage>("stage");
    for (const PageRun &run : allRuns()) {
        if (!has(run))
            continue;
        if (withStart)
            QTest::addRow("%s, before the first answer", qPrintable(run.name))
                << run.name << Stage::BeforeAnswer;
        QTest::addRow("%s, request in flight", qPrintable(run.name)) << run.name << Stage::InFlight;
        if (run.pauses)
            QTest::addRow("%s, pausing", qPrintable(run.name)) << run.name << Stage::Pausing;
    }
}

void TestPageRuns::ownerGoes_data()
{
    addRows([](const PageRun &) { return true; }, true);
}

// A page that goes away ends its work at once: no crash, no further request, nothing written.
void TestPageRuns::ownerGoes()
{
    QFETCH(QString, name);
    QFETCH(Stage, stage);
    const PageRun run = runNamed(name);
    RunBench bench;
    bench.server.setHolding(stage != Stage::Pausing);
    QPointer<QWidget> page = run.make(bench);
    page->show();
    run.start(page);
    QVERIFY(reach(bench, stage));

    const AppData before = bench.store().data();
    const qsizetype sent = bench.server.requests().size();
    QSignalSpy changed(&bench.store(), &Store::changed);
    delete page;
    bench.server.release();
    bench.pace.release();
    settle();

    // A request made just before the page went may still arrive; after that, nothing.
    if (stage != Stage::BeforeAnswer)
        QCOMPARE(bench.server.requests().size(), sent);
    QCOMPARE(changed.count(), 0);
    QVERIFY(bench.store().data() == before);
}

void TestPageRuns::stopped_data()
{
    addRows([](const PageRun &run) { return bool(run.stop); }, false);
}

// Stopped work sends nothing more and writes nothing, while the page stays.
void TestPageRuns::stopped()
{
    QFETCH(QString, name);
    QFETCH(Stage, stage);
    const PageRun run = runNamed(name);
    RunBench bench;
    bench.server.setHolding(stage != Stage::Pausing);
    std::unique_ptr<QWidget> page(run.make(bench));
    page->show();
    run.start(page.get());
    QVERIFY(reach(bench, stage));

    const AppData before = bench.store().data();
    const qsizetype sent = bench.server.requests().size();
    QSignalSpy changed(&bench.store(), &Store::changed);
    run.stop(page.get());
    bench.server.release();
    bench.pace.release();
    settle();

    QCOMPARE(bench.server.requests().size(), sent);
    QCOMPARE(changed.count(), 0);
    QVERIFY(bench.store().data() == before);
}

void TestPageRuns::superseded_data()
{
    addRows([](const PageRun &run) { return bool(run.supersede); }, false);
}

// Newer work replaces the old: whatever the old run still gets is dropped.
void TestPageRuns::superseded()
{
    QFETCH(QString, name);
    QFETCH(Stage, stage);
    const PageRun run = runNamed(name);
    RunBench bench;
    bench.server.setHolding(stage != Stage::Pausing);
    std::unique_ptr<QWidget> page(run.make(bench));
    page->show();
    run.start(page.get());
    QVERIFY(reach(bench, stage));

    run.supersede(page.get());
    // The old run's answers arrive after the new run started; the new run then goes to its end.
    bench.server.setHolding(false);
    bench.server.release();
    // Answers a row scripted as held are let go as they come.
    connect(&bench.server, &FakeHttpServer::answerHeld, &bench.server, &FakeHttpServer::release,
            Qt::QueuedConnection);
    bench.pace.setInstant(true);
    QVERIFY(waitUntil([&] { return run.showsNewest(page.get()); }));
    settle();
    QVERIFY(run.showsNewest(page.get()));
}

QTEST_MAIN(TestPageRuns)
#include "tst_page_runs.moc"
