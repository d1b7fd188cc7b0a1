#include "page_runs.h"

#include "core/store.h"
#include "support/settle.h"
#include "ui/clamped_label.h"
#include "ui/spinner.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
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

KeptRun keptNamed(const QString &name)
{
    for (const KeptRun &run : keptRuns()) {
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

// A page whose work was started and brought to a stage: where the left, stopped and superseded rows
// begin. The server holds answers unless the stage is a pause.
struct Started
{
    Started(const QString &name, Stage stage) : run(runNamed(name))
    {
        bench.server.setHolding(stage != Stage::Pausing);
        page.reset(run.make(bench));
        page->show();
        run.start(page.get());
        reached = reach(bench, stage);
    }

    // What ending the work by `end` left behind, once every held answer and pause has gone.
    struct Aftermath
    {
        qsizetype requestsSent;
        qsizetype changes;
        bool dataKept;
    };
    Aftermath endBy(const std::function<void()> &end)
    {
        const AppData before = bench.store().data();
        const qsizetype sent = bench.server.requests().size();
        QSignalSpy changed(&bench.store(), &Store::changed);
        end();
        bench.server.release();
        bench.pace.release();
        settle();
        return {bench.server.requests().size() - sent, changed.count(), bench.store().data() == before};
    }

    RunBench bench;
    PageRun run;
    std::unique_ptr<QWidget> page;
    bool reached = false;
};

// Whether a visible text of `page`, of one of the `Label` kind, reads `message`.
template <typename Label> bool says(QWidget *page, const QString &message)
{
    const QList<Label *> labels = page->findChildren<Label *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&](const Label *label) { return label->isVisible() && label->text() == message; });
}

// The page says `message` and nothing on it turns any more.
bool showsThrown(QWidget *page, const QString &message)
{
    const QList<Spinner *> spinners = page->findChildren<Spinner *>();
    const QList<QProgressBar *> bars = page->findChildren<QProgressBar *>();
    return (says<QLabel>(page, message) || says<ClampedLabel>(page, message)) &&
           std::none_of(spinners.cbegin(), spinners.cend(),
                        [](const Spinner *spinner) { return spinner->isSpinning(); }) &&
           std::none_of(bars.cbegin(), bars.cend(), [](const QProgressBar *bar) { return bar->isVisible(); });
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
    void stoppedFromItsOwnStep_data();
    void stoppedFromItsOwnStep();
    void parallelWalksEndTogether_data();
    void parallelWalksEndTogether();
    void failureIsShown_data();
    void failureIsShown();
    void aWalkThatThrowsIsShown_data();
    void aWalkThatThrowsIsShown();
    void outlivesItsPage_data();
    void outlivesItsPage();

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
    Started started(name, stage);
    QVERIFY(started.reached);

    const Started::Aftermath after = started.endBy([&] { started.page.reset(); });

    // A request made just before the page went may still arrive; after that, nothing.
    if (stage != Stage::BeforeAnswer)
        QCOMPARE(after.requestsSent, 0);
    QCOMPARE(after.changes, 0);
    QVERIFY(after.dataKept);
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
    Started started(name, stage);
    QVERIFY(started.reached);

    const Started::Aftermath after = started.endBy([&] { started.run.stop(started.page.get()); });

    QCOMPARE(after.requestsSent, 0);
    QCOMPARE(after.changes, 0);
    QVERIFY(after.dataKept);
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
    Started started(name, stage);
    QVERIFY(started.reached);
    RunBench &bench = started.bench;
    const PageRun &run = started.run;
    QWidget *page = started.page.get();

    run.supersede(page);
    // The old run's answers arrive after the new run started; the new run then goes to its end.
    bench.server.setHolding(false);
    bench.server.release();
    // Answers a row scripted as held are let go as they come.
    connect(&bench.server, &FakeHttpServer::answerHeld, &bench.server, &FakeHttpServer::release,
            Qt::QueuedConnection);
    bench.pace.setInstant(true);
    QVERIFY(waitUntil([&] { return run.showsNewest(page); }));
    settle();
    QVERIFY(run.showsNewest(page));
}

void TestPageRuns::stoppedFromItsOwnStep_data()
{
    QTest::addColumn<QString>("name");
    for (const PageRun &run : allRuns()) {
        if (run.stop && run.onStep)
            QTest::newRow(qPrintable(run.name)) << run.name;
    }
}

// A stop from a slot of the work's own signal: the work goes on to its next step, whose request is
// never sent.
void TestPageRuns::stoppedFromItsOwnStep()
{
    QFETCH(QString, name);
    const PageRun run = runNamed(name);
    RunBench bench;
    bench.pace.setInstant(true);
    std::unique_ptr<QWidget> page(run.make(bench));
    page->show();
    std::optional<qsizetype> sentAtStop;
    run.onStep(page.get(), [&] {
        if (sentAtStop)
            return;
        sentAtStop = bench.server.requests().size();
        run.stop(page.get());
    });
    run.start(page.get());
    QVERIFY(waitUntil([&] { return sentAtStop.has_value(); }));
    settle();
    QCOMPARE(bench.server.requests().size(), *sentAtStop);
}

void TestPageRuns::parallelWalksEndTogether_data()
{
    QTest::addColumn<QString>("name");
    for (const PageRun &run : allRuns()) {
        if (run.alongside && run.endAll)
            QTest::newRow(qPrintable(run.name)) << run.name;
    }
}

// Two walks of one work rest side by side; ending the work ends both rests at once.
void TestPageRuns::parallelWalksEndTogether()
{
    QFETCH(QString, name);
    const PageRun run = runNamed(name);
    RunBench bench;
    std::unique_ptr<QWidget> page(run.make(bench));
    page->show();
    run.start(page.get());
    run.alongside(page.get());
    QVERIFY(QTest::qWaitFor([&] { return bench.pace.waiting() == 2; }));
    const qsizetype searches = bench.server.requestsTo(QStringLiteral("/search")).size();
    run.endAll(page.get());
    settle();
    // Both rests cut short without the pace's release, and no search after them.
    QCOMPARE(bench.pace.waiting(), 0);
    bench.pace.release();
    settle();
    QCOMPARE(bench.server.requestsTo(QStringLiteral("/search")).size(), searches);
}

void TestPageRuns::failureIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    for (const PageRun &run : allRuns()) {
        if (run.breakService)
            QTest::newRow(qPrintable(run.name)) << run.name << false;
    }
    for (const KeptRun &run : keptRuns()) {
        if (run.breakService)
            QTest::newRow(qPrintable(run.name)) << run.name << true;
    }
}

// A failure mid-run reaches the page: it says what went wrong, and its spinner stops.
void TestPageRuns::failureIsShown()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    RunBench bench;
    std::unique_ptr<QWidget> page;
    std::function<bool(QWidget *)> showsFailure;
    if (kept) {
        const KeptRun run = keptNamed(name);
        page.reset(run.make(bench));
        run.breakService(bench);
        page->show();
        run.start(page.get());
        showsFailure = run.showsFailure;
    } else {
        const PageRun run = runNamed(name);
        page.reset(run.make(bench));
        run.breakService(bench);
        page->show();
        run.start(page.get());
        showsFailure = run.showsFailure;
    }
    bench.pace.setInstant(true);
    QVERIFY(waitUntil([&] { return showsFailure(page.get()); }));
}

void TestPageRuns::aWalkThatThrowsIsShown_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    for (const PageRun &run : allRuns())
        QTest::newRow(qPrintable(run.name)) << run.name << false;
    for (const KeptRun &run : keptRuns())
        QTest::newRow(qPrintable(run.name)) << run.name << true;
}

// A walk that throws in the middle of its run, as a fault nobody foresaw would: the run ends as
// failed, and the page says why with its spinner stopped.
void TestPageRuns::aWalkThatThrowsIsShown()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    RunBench bench;
    bench.server.setHolding(true);
    std::unique_ptr<QWidget> page;
    if (kept) {
        const KeptRun run = keptNamed(name);
        page.reset(run.make(bench));
        page->show();
        run.start(page.get());
    } else {
        const PageRun run = runNamed(name);
        page.reset(run.make(bench));
        page->show();
        run.start(page.get());
    }
    QVERIFY(reach(bench, Stage::InFlight));

    const QString message = QStringLiteral("walk broke at its step");
    bench.pace.failNextStep(message);
    bench.server.setHolding(false);
    bench.server.release();
    connect(&bench.server, &FakeHttpServer::answerHeld, &bench.server, &FakeHttpServer::release,
            Qt::QueuedConnection);
    bench.pace.setInstant(true);
    QVERIFY(waitUntil([&] { return showsThrown(page.get(), message); }));
}

void TestPageRuns::outlivesItsPage_data()
{
    QTest::addColumn<QString>("name");
    for (const KeptRun &run : keptRuns())
        QTest::newRow(qPrintable(run.name)) << run.name;
}

// Work the user started and that runs on: the page goes while the answer is held, and the result
// still reaches the store or the user.
void TestPageRuns::outlivesItsPage()
{
    QFETCH(QString, name);
    const KeptRun run = keptNamed(name);
    RunBench bench;
    bench.server.setHolding(true);
    QPointer<QWidget> page = run.make(bench);
    page->show();
    run.start(page);
    QVERIFY(QTest::qWaitFor([&] { return bench.server.heldCount() > 0; }));
    delete page;
    settle();
    QVERIFY(!run.kept(bench));
    bench.server.setHolding(false);
    bench.server.release();
    bench.pace.setInstant(true);
    QVERIFY(waitUntil([&] { return run.kept(bench); }));
}

QTEST_MAIN(TestPageRuns)
#include "tst_page_runs.moc"
