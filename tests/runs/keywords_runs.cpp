#include "page_runs.h"

#include "core/store.h"
#include "keywords/add_app_sheet.h"
#include "keywords/competitors_sheet.h"
#include "keywords/gap_sheet.h"
#include "keywords/ideas_sheet.h"
#include "keywords/keyword_starter.h"
#include "keywords/store_answers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace Zarvel::Test {

namespace {

constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
constexpr qint64 lookedUpId = 300;
constexpr qint64 searchedId = 400;

// The own app, a rival, and keywords of the own app in the store's country.
AppData keywordsData()
{
    AppData data;
    data.apps = {trackedApp(ownId, QStringLiteral("Budget Planner")),
                 trackedApp(rivalId, QStringLiteral("Sleep"))};
    data.keywords = {trackedKeyword(ownId, QStringLiteral("alpha"), QStringLiteral("us")),
                     trackedKeyword(ownId, QStringLiteral("beta"), QStringLiteral("us"))};
    return data;
}

// A store record with ratings, so that a lookup asks nothing more.
QByteArray record(qint64 id)
{
    QJsonObject row = app(id, QStringLiteral("Zen Sleep"));
    row.insert(QStringLiteral("userRatingCount"), 10);
    row.insert(QStringLiteral("averageUserRating"), 4.5);
    return searchAnswer({row});
}

FakeResponse answer(const QByteArray &body)
{
    return FakeResponse{200, body, {}, 0, false};
}

QList<qint64> idsOf(const QList<StoreApp> &apps)
{
    QList<qint64> ids;
    for (const StoreApp &app : apps)
        ids.append(app.trackId);
    return ids;
}

PageRun gapSheet()
{
    PageRun run;
    run.name = QStringLiteral("keyword gap");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/lookup"), 200, record(rivalId));
        bench.server.on(QStringLiteral("/search"), 200, searchIds({rivalId, ownId}));
        bench.start(keywordsData(), ownId);
        return new GapSheet(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding());
    };
    run.start = [](QWidget *page) {
        page->findChild<QPushButton *>(QStringLiteral("analyzeButton"))->click();
    };
    run.pauses = true;
    return run;
}

PageRun ideasSheet()
{
    PageRun run;
    run.name = QStringLiteral("keyword ideas");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.onSequence(hintsPath, {answer(hintsAnswer({QStringLiteral("old one")})),
                                            answer(hintsAnswer({QStringLiteral("new one")}))});
        bench.server.on(QStringLiteral("/search"), 200, searchIds({ownId}));
        bench.start(keywordsData(), ownId);
        return new IdeasSheet(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding());
    };
    run.start = [](QWidget *page) {
        auto *sheet = static_cast<IdeasSheet *>(page);
        sheet->setSeed(QStringLiteral("old"));
        sheet->findChild<QPushButton *>(QStringLiteral("findButton"))->click();
    };
    run.supersede = [](QWidget *page) {
        auto *sheet = static_cast<IdeasSheet *>(page);
        sheet->setSeed(QStringLiteral("new"));
        sheet->load();
    };
    run.showsNewest = [](QWidget *page) {
        const auto *sheet = static_cast<IdeasSheet *>(page);
        const QList<IdeasSheet::Idea> ideas = sheet->ideas();
        return !sheet->isLoading() && ideas.size() == 1 && ideas.first().term == QStringLiteral("new one");
    };
    return run;
}

PageRun competitorsSheet()
{
    PageRun run;
    run.name = QStringLiteral("competitors");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.onSequence(QStringLiteral("/search"),
                                {answer(searchIds({rivalId})), answer(searchIds({searchedId}))});
        bench.start(keywordsData(), ownId);
        return new CompetitorsSheet(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding(),
                                    bench.opener);
    };
    // Shown, the sheet searches its first term at once.
    run.start = [](QWidget *) {};
    run.supersede = [](QWidget *page) {
        auto *sheet = static_cast<CompetitorsSheet *>(page);
        sheet->setTerm(QStringLiteral("beta"));
        sheet->load();
    };
    run.showsNewest = [](QWidget *page) {
        const auto *sheet = static_cast<CompetitorsSheet *>(page);
        return !sheet->isLoading() && idsOf(sheet->apps()) == QList<qint64>{searchedId};
    };
    return run;
}

PageRun keywordStarter()
{
    // The starter reloads when the store's country changes: the row keeps the store it made.
    auto store = std::make_shared<Store *>(nullptr);
    PageRun run;
    run.name = QStringLiteral("keyword starter");
    run.make = [store](RunBench &bench) -> QWidget * {
        bench.server.onSequence(hintsPath, {answer(hintsAnswer({QStringLiteral("old hint")})),
                                            answer(hintsAnswer({QStringLiteral("new hint")}))});
        bench.start(keywordsData(), ownId);
        *store = &bench.store();
        return new KeywordStarter(bench.store(), bench.fixture.net());
    };
    // Shown, the starter asks for its hints at once.
    run.start = [](QWidget *) {};
    // Hidden, it drops its run and its proposals.
    run.stop = [](QWidget *page) { page->hide(); };
    run.supersede = [store](QWidget *) { (*store)->setCountry(QStringLiteral("tr")); };
    run.showsNewest = [](QWidget *page) {
        const auto *starter = static_cast<KeywordStarter *>(page);
        return !starter->isLoading() && starter->ideas().contains(QStringLiteral("new hint")) &&
               !starter->ideas().contains(QStringLiteral("old hint"));
    };
    return run;
}

PageRun addAppSheet()
{
    PageRun run;
    run.name = QStringLiteral("add app");
    run.make = [](RunBench &bench) -> QWidget * {
        bench.server.on(QStringLiteral("/api/v2/us/apps/top-free/15/apps.json"), 200,
                        R"({"feed":{"results":[{"id":"7","name":"Top"}]}})");
        bench.server.on(QStringLiteral("/lookup"), 200, record(lookedUpId));
        bench.server.on(QStringLiteral("/search"), 200, searchIds({searchedId}));
        bench.start(AppData(), std::nullopt);
        auto *sheet = new AddAppSheet(bench.store(), bench.fixture.net(), bench.tracker->tracker.onboarding(),
                                      bench.opener);
        // Shown, the sheet asks for its proposals; that request is in before the typing starts.
        sheet->show();
        if (!QTest::qWaitFor([&bench] { return !bench.server.requests().isEmpty(); }))
            QTest::qFail("the proposals were never asked for", __FILE__, __LINE__);
        return sheet;
    };
    // An id typed: looked up once the typing pauses.
    run.start = [](QWidget *page) {
        page->findChild<QLineEdit *>(QStringLiteral("searchField"))->setText(QStringLiteral("1234567890"));
    };
    run.pauses = true;
    // A name submitted with Return.
    run.supersede = [](QWidget *page) {
        auto *field = page->findChild<QLineEdit *>(QStringLiteral("searchField"));
        field->setText(QStringLiteral("notes"));
        QTest::keyClick(field, Qt::Key_Return);
    };
    run.showsNewest = [](QWidget *page) {
        const auto *sheet = static_cast<AddAppSheet *>(page);
        return !sheet->isLoading() && idsOf(sheet->results()) == QList<qint64>{searchedId};
    };
    return run;
}

} // namespace

QList<PageRun> keywordsRuns()
{
    return {gapSheet(), ideasSheet(), competitorsSheet(), keywordStarter(), addAppSheet()};
}

} // namespace Zarvel::Test
