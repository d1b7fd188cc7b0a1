/*
 * Checks the main keyword list with a real store behind it: sorting, column widths, selection,
 * adding terms, the context menu, the tag sheet and the starter for an empty table. start() writes
 * a data file, lets the store read it and builds the log on top; the tests then act through mouse,
 * keys and menu actions and compare the table with the store. Store changes flow back into the
 * table, the pending bar and the selection. cleanup() takes the objects down in the reverse order
 * of their dependence. Three tests also save pictures of the widgets.
 */
#include "core/store.h"
#include "keyword_fixture.h"
#include "keywords/keyword_log.h"
#include "keywords/keyword_table_model.h"
#include "keywords/tag_sheet.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"

#include <QDir>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Sort = QList<KeywordSort>;
using Key = KeywordSort::Key;

class TestKeywordLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsSortedByRank();
    void headerClicksEditTheSort();
    void columnWidths_data();
    void columnWidths();
    void selectionFollowsTheKeyword();
    void addShowsTermsPendingThenRanked();
    void addWithoutTerms_data();
    void addWithoutTerms();
    void contextMenu_data();
    void contextMenu();
    void doubleClickOpensTheDetail();
    void tagsActionOpensTheSheet();
    void starterAndSummaryFollowTheTable();
    void picture();

private:
    void start(const QList<TrackedKeyword> &keywords);
    QStringList shownTerms() const;
    QPoint rowCentre(int row) const;
    // The widget's picture with demonstration data, where a person can look at it.
    static void savePicture(QWidget *widget, const QString &name);
    // These accessors look widgets up by object name on each call. A name changed in the log makes
    // findChild() return null, and the tests that use the accessor would then crash rather than
    // fail a comparison.
    QLineEdit *input() const { return m_log->findChild<QLineEdit *>(u"termInput"_s); }
    QPushButton *addButton() const { return m_log->findChild<QPushButton *>(u"addButton"_s); }
    QTableView *table() const { return m_log->findChild<QTableView *>(u"keywordTable"_s); }
    QWidget *pendingBar() const { return m_log->findChild<QWidget *>(u"pendingBar"_s); }
    QString pendingText() const { return m_log->findChild<QLabel *>(u"pendingLabel"_s)->text(); }

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    // Points into m_services, so it is valid only from init() until cleanup() resets the services.
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
    std::unique_ptr<KeywordLog> m_log;
};

namespace {
// A search answer in which the own app is second.
FakeResponse ownAppSecond(int delayMs)
{
    QJsonArray results;
    // 9000 takes the first place, so the own app's rank in this answer is 2.
    for (qint64 id : {qint64(9000), ownApp, forestApp})
        results.append(QJsonObject{{u"trackId"_s, id}, {u"trackName"_s, u"App %1"_s.arg(id)}});
    const QJsonObject answer{{u"resultCount"_s, results.size()}, {u"results"_s, results}};
    return FakeResponse{200, QJsonDocument(answer).toJson(QJsonDocument::Compact), {}, delayMs, false};
}

QList<TrackedKeyword> demoKeywords()
{
    // The rows differ on purpose to fill the picture: rising and falling ranks, an empty history,
    // a lost rank, missing popularity and difficulty, no rivals, and none, one or two tags.
    const RivalRanks none;
    return {
        keyword(u"focus timer"_s, {9, 7, 4}, 62, 71, RivalRanks({{forestApp, 2}, {focusedApp, 11}}),
                QStringList{u"marka"_s}),
        keyword(u"pomodoro"_s, {12, 15}, 48, 55, RivalRanks({{focusedApp, 18}}), QStringList{u"genel"_s}),
        keyword(u"study timer"_s, {31, 26}, 35, 38, RivalRanks({{forestApp, 3}, {focusedApp, 40}})),
        keyword(u"deep work"_s, {}, 22, 18, none),
        keyword(u"çalışma sayacı"_s, {52, 48}, 12, 9, none, QStringList{u"uzun kuyruk"_s, u"öncelikli"_s}),
        keyword(u"productivity"_s, {88, std::nullopt}, 81, 92, RivalRanks({{forestApp, 6}})),
        keyword(u"focus"_s, {5, 5}, 90, 97, RivalRanks({{forestApp, 1}, {focusedApp, 3}}),
                QStringList{u"rakip"_s}),
        keyword(u"timer app"_s, {19, 22}, std::nullopt, std::nullopt, RivalRanks({{focusedApp, 30}})),
    };
}
} // namespace

void TestKeywordLog::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestKeywordLog::cleanup()
{
    // Each object is destroyed before the ones it was built on: the log uses the tracker and the
    // store, the store keeps its file in the temporary home, and both log and tracker hold the
    // services' client.
    m_log.reset();
    m_tracker.reset();
    m_store.reset();
    m_services.reset();
    m_home.reset();
}

void TestKeywordLog::start(const QList<TrackedKeyword> &keywords)
{
    // The file must exist before the store is built, because the store takes its keywords from it.
    writeDataFile(tracking(keywords));
    m_store = std::make_unique<Store>(m_home->preferences());
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client()});
    m_log = std::make_unique<KeywordLog>(*m_store, Net{m_services->client()}, m_tracker->tracker.onboarding(),
                                         m_opener);
    m_log->resize(1100, 480);
    m_log->show();
    // Mouse tests need real geometry, so the window has to be exposed before row and header
    // positions are asked for.
    QVERIFY(QTest::qWaitForWindowExposed(m_log.get()));
}

QStringList TestKeywordLog::shownTerms() const
{
    QStringList terms;
    const QAbstractItemModel *model = table()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        terms.append(model->index(row, KeywordTableModel::termColumn).data().toString());
    return terms;
}

void TestKeywordLog::savePicture(QWidget *widget, const QString &name)
{
    // The folder comes from the build as a string literal, which QStringLiteral requires; a
    // variable would not compile here.
    const QString folder = QStringLiteral(ZARVEL_GALLERY_DIR);
    QVERIFY(QDir().mkpath(folder));
    const QImage image = widget->grab().toImage();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(folder + u'/' + name + u".png"_s));
}

QPoint TestKeywordLog::rowCentre(int row) const
{
    // visualRect() gives viewport coordinates, so clicks at this point must be sent to
    // table()->viewport(), not to the table itself.
    return table()->visualRect(table()->model()->index(row, KeywordTableModel::termColumn)).center();
}

void TestKeywordLog::startsSortedByRank()
{
    start({keyword(u"unranked"_s, {4, std::nullopt}), keyword(u"fifth"_s, {5}), keyword(u"empty"_s),
           keyword(u"first"_s, {1})});
    QCOMPARE(m_log->sort(), (Sort{{Key::rankSort, Qt::AscendingOrder}}));
    // The latest history entry decides: "unranked" was once at 4 but has no rank now, so it sorts
    // behind "fifth". It stays ahead of "empty", as in the file.
    QCOMPARE(shownTerms(), (QStringList{u"first"_s, u"fifth"_s, u"unranked"_s, u"empty"_s}));
    QCOMPARE(m_log->rows().size(), 4);
    QCOMPARE(m_log->rows().first().rankSort(), 1);
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), int(KeywordTableModel::rankColumn));
    QVERIFY(!m_log->selection());
}

void TestKeywordLog::headerClicksEditTheSort()
{
    start({keyword(u"b"_s, {3}), keyword(u"a"_s, {3}), keyword(u"c"_s, {1})});
    QHeaderView *header = table()->horizontalHeader();
    const auto click = [header](int column) {
        // Ten pixels into the section keeps the press away from its edge, where a header can take
        // it for the start of a resize.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    const auto indicator = [header] {
        return std::pair(header->sortIndicatorSection(), header->sortIndicatorOrder());
    };

    // The first key turns round.
    click(KeywordTableModel::rankColumn);
    QCOMPARE(m_log->sort(), (Sort{{Key::rankSort, Qt::DescendingOrder}}));
    // b and a share rank 3 and keep the store's order, since rank is the sole key at this point.
    QCOMPARE(shownTerms(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    // Another key goes first; the earlier one stays behind it.
    click(KeywordTableModel::popColumn);
    QCOMPARE(m_log->sort(), (Sort{{Key::pop, Qt::AscendingOrder}, {Key::rankSort, Qt::DescendingOrder}}));
    click(KeywordTableModel::termColumn);
    QCOMPARE(m_log->sort(), (Sort{{Key::term, Qt::AscendingOrder},
                                  {Key::pop, Qt::AscendingOrder},
                                  {Key::rankSort, Qt::DescendingOrder}}));
    QCOMPARE(shownTerms(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(indicator(), std::pair(int(KeywordTableModel::termColumn), Qt::AscendingOrder));
    // A key clicked again moves to the front without a second copy.
    click(KeywordTableModel::rankColumn);
    QCOMPARE(m_log->sort(), (Sort{{Key::rankSort, Qt::AscendingOrder},
                                  {Key::term, Qt::AscendingOrder},
                                  {Key::pop, Qt::AscendingOrder}}));
    // Now term is the second key, so the tie at rank 3 is settled by name and a comes before b,
    // the reverse of their order after the first click.
    QCOMPARE(shownTerms(), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    // A column without a key changes nothing, also not the indicator.
    click(KeywordTableModel::rivalsColumn);
    // A header can move its indicator by itself when clicked, so the log has to put it back to the
    // column that is really sorted.
    QCOMPARE(m_log->sort().first(), (KeywordSort{Key::rankSort, Qt::AscendingOrder}));
    QCOMPARE(indicator(), std::pair(int(KeywordTableModel::rankColumn), Qt::AscendingOrder));
}

void TestKeywordLog::columnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("widths");
    // The fixed columns take 450 points; the flexible ones want 490 and need 350.
    QTest::newRow("ideal") << 940 << QList<int>{220, 70, 80, 60, 170, 100, 120, 120};
    // 1430 - 450 leaves 980, twice the ideal 490, so each flexible column doubles: 220 to 440, 170
    // to 340 and 100 to 200.
    QTest::newRow("twice the ideal room") << 1430 << QList<int>{440, 70, 80, 60, 340, 200, 120, 120};
    QTest::newRow("half way between minimum and ideal")
        << 870 << QList<int>{190, 70, 80, 60, 150, 80, 120, 120};
    QTest::newRow("the minimum") << 800 << QList<int>{160, 70, 80, 60, 130, 60, 120, 120};
    QTest::newRow("below the minimum: the table scrolls")
        << 600 << QList<int>{160, 70, 80, 60, 130, 60, 120, 120};
}

void TestKeywordLog::columnWidths()
{
    QFETCH(int, width);
    start({keyword(u"a"_s, {3})});
    m_log->resize(width, 480);
    // The widths depend on the viewport, which follows the resize later. Equal widths also mean
    // that no frame or vertical scroll bar takes room.
    QTRY_COMPARE(table()->viewport()->width(), width);
    QList<int> widths;
    for (int column = 0; column < KeywordTableModel::columns; ++column)
        widths.append(table()->horizontalHeader()->sectionSize(column));
    QTEST(widths, "widths");
}

void TestKeywordLog::selectionFollowsTheKeyword()
{
    start({keyword(u"a"_s, {3}), keyword(u"b"_s, {5}), keyword(u"c"_s, {8})});
    // The id identifies the keyword through re-sorting; ranks 3, 5 and 8 put b in row 1 at the
    // start.
    const QUuid b = m_store->data().keywords[1].id;
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(m_log->selection(), b);

    // b moves to the top: the selection moves with it.
    m_store->mutableData().keywords[1].history.append(RankPoint{Date::now(), 1});
    // An edit through mutableData() reaches the table with save(). Rank 1 then beats a's 3 and
    // moves b to row 0.
    m_store->save();
    QCOMPARE(shownTerms(), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
    QCOMPARE(m_log->selection(), b);
    QCOMPARE(table()->selectionModel()->selectedRows(), QModelIndexList{table()->model()->index(0, 0)});

    m_store->removeKeyword(b);
    // Removing the selected keyword clears the selection; it must not pass to the row that takes
    // its place.
    QCOMPARE(m_log->selection(), std::nullopt);
    QVERIFY(table()->selectionModel()->selectedRows().isEmpty());
}

void TestKeywordLog::addShowsTermsPendingThenRanked()
{
    start({keyword(u"kept"_s, {9})});
    m_server->on(u"/search"_s, ownAppSecond(0));
    QVERIFY(!pendingBar()->isVisible());
    // What the table and the bar show after each change of the store.
    struct Seen
    {
        QStringList terms;
        bool barShown;
        QString bar;
        bool operator==(const Seen &) const = default;
    };
    QList<Seen> seen;
    // Slots run in the order they were connected, so this one comes after those the log made in
    // its constructor and sees widgets that are already updated. Repeated equal states are
    // dropped.
    connect(m_store.get(), &Store::changed, this, [&] {
        const Seen now{shownTerms(), pendingBar()->isVisible(), pendingText()};
        if (seen.isEmpty() || !(seen.last() == now))
            seen.append(now);
    });

    input()->setText(u"Alpha, beta"_s);
    QTest::mouseClick(addButton(), Qt::LeftButton);
    QCOMPARE(input()->text(), QString());
    QVERIFY(!addButton()->isEnabled());
    // The text is split at the comma, trimmed and put in lower case. The terms are pending within
    // the click, before a search is answered.
    QCOMPARE(seen.first(), (Seen{{u"kept"_s}, true, u"Sıra aranıyor: alpha, beta"_s}));

    // Both new terms get rank 2 and stand above "kept" at 9. The tie between them keeps the order
    // in which they were typed.
    QTRY_COMPARE(seen.last(), (Seen{{u"alpha"_s, u"beta"_s, u"kept"_s}, false, u"Sıra aranıyor: "_s}));
    // In between, the first term has joined the table while the second is still checked.
    QVERIFY(seen.contains(Seen{{u"alpha"_s, u"kept"_s}, true, u"Sıra aranıyor: beta"_s}));
    QCOMPARE(m_server->requestsTo(u"/search"_s).size(), 2);
    QCOMPARE(m_log->rows().first().k.currentRank(), 2);
}

void TestKeywordLog::addWithoutTerms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byReturn");
    QTest::newRow("spaces, by the button") << u"   "_s << false;
    // Each piece between the separators is blank, so nothing is left to add. Return works even
    // where the button is disabled, so it needs rows of its own.
    QTest::newRow("separators and spaces, by Return") << u" , \n ,\t"_s << true;
    QTest::newRow("empty field, by Return") << QString() << true;
}

void TestKeywordLog::addWithoutTerms()
{
    QFETCH(QString, text);
    QFETCH(bool, byReturn);
    start({keyword(u"kept"_s, {9})});
    m_server->on(u"/search"_s, ownAppSecond(0));
    QSignalSpy changes(m_store.get(), &Store::changed);

    input()->setText(text);
    // No trimming: only an empty field disables the button.
    QCOMPARE(addButton()->isEnabled(), !text.isEmpty());
    if (byReturn)
        QTest::keyClick(input(), Qt::Key_Return);
    else
        QTest::mouseClick(addButton(), Qt::LeftButton);

    QCOMPARE(input()->text(), QString());
    QCOMPARE(m_store->data().keywords.size(), 1);
    QVERIFY(m_store->pendingTerms().isEmpty());
    QVERIFY(!pendingBar()->isVisible());
    QCOMPARE(shownTerms(), QStringList{u"kept"_s});
    // Time for a wrongly started search to reach the server; checked at once, the request list
    // would be empty in either case.
    Zarvel::Test::settle();
    QVERIFY(m_server->requests().isEmpty());
}

namespace {
enum class Command { Detail, Remove };
}
// The macro specialises a Qt template and has to stand at global scope, which is why the unnamed
// namespace is closed before it.
Q_DECLARE_METATYPE(Command)

void TestKeywordLog::contextMenu_data()
{
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("detail");
    const QStringList all{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("detail of a row") << true << Command::Detail << all << true;
    QTest::newRow("remove a row: the others keep their order")
        << true << Command::Remove << QStringList{u"a"_s, u"c"_s} << false;
    QTest::newRow("detail on empty space") << false << Command::Detail << all << false;
    QTest::newRow("remove on empty space") << false << Command::Remove << all << false;
}

void TestKeywordLog::contextMenu()
{
    QFETCH(bool, onRow);
    QFETCH(Command, command);
    QFETCH(bool, detail);
    start({keyword(u"a"_s, {3}), keyword(u"b"_s, {5}), keyword(u"c"_s, {8})});
    // A copy, taken before the menu can remove the keyword, so the signal's argument has something
    // to be compared with.
    const TrackedKeyword b = m_store->data().keywords[1];
    QSignalSpy details(m_log.get(), &KeywordLog::detailRequested);

    // The second point lies near the bottom of the viewport, below the three rows. The next check
    // makes sure that no row is hit there.
    const QPoint at = onRow ? rowCentre(1) : QPoint(20, table()->viewport()->height() - 5);
    QVERIFY(!table()->indexAt(at).isValid() || onRow);
    // Stands in for a right click. The call has to return with the menu open for the lines below
    // to run, so the log must not block while the menu is shown.
    Q_EMIT table()->customContextMenuRequested(at);
    auto *menu = m_log->findChild<QMenu *>(u"keywordMenu"_s);
    QVERIFY(menu && menu->isVisible());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    QCOMPARE(texts, (QStringList{u"Detay"_s, u"Etiketler…"_s, u"Kaldır"_s}));
    QVERIFY(menu->actions()[1]->isEnabled());

    // The actions are addressed by position: 0 detail, 1 tags, 2 remove. On empty space they can
    // still be triggered but must change nothing.
    menu->actions()[command == Command::Detail ? 0 : 2]->trigger();
    menu->close();

    QTEST(shownTerms(), "left");
    QCOMPARE(m_store->data().keywords.size(), shownTerms().size());
    // Writes the store's state out now, so that reading the file back shows whether a removal also
    // reached the disk.
    m_store->flush();
    QCOMPARE(DataFile::read(m_store->url()).data->keywords.size(), shownTerms().size());
    QCOMPARE(details.size(), detail ? 1 : 0);
    if (detail)
        QCOMPARE(details.first().first().value<TrackedKeyword>(), b);
}

void TestKeywordLog::doubleClickOpensTheDetail()
{
    start({keyword(u"a"_s, {3}), keyword(u"b"_s, {5})});
    QSignalSpy details(m_log.get(), &KeywordLog::detailRequested);
    // A double-click is a click and then a second press that the platform reports as double.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(1));
    // Counting exactly one signal shows that the plain click before the double-click only selects
    // the row.
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first().first().value<TrackedKeyword>(), m_store->data().keywords[1]);
    // Return on the current row does the same.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::keyClick(table(), Qt::Key_Return);
    QCOMPARE(details.size(), 2);
    QCOMPARE(details.last().first().value<TrackedKeyword>(), m_store->data().keywords[0]);
}

void TestKeywordLog::tagsActionOpensTheSheet()
{
    start({keyword(u"a"_s, {3}), keyword(u"b"_s, {5})});
    Q_EMIT table()->customContextMenuRequested(rowCentre(1));
    auto *menu = m_log->findChild<QMenu *>(u"keywordMenu"_s);
    menu->actions()[1]->trigger();
    menu->close();
    auto *sheet = m_log->findChild<TagSheet *>(u"tagSheet"_s);
    QVERIFY(sheet && sheet->isVisible());
    // These tags are on offer although neither keyword carries one, so they do not depend on the
    // data.
    QCOMPARE(sheet->offered(),
             (QStringList{u"genel"_s, u"marka"_s, u"rakip"_s, u"uzun kuyruk"_s, u"öncelikli"_s}));
    sheet->findChild<QLineEdit *>(u"newTagInput"_s)->setText(u"Marka"_s);
    sheet->addTyped();
    // "Marka" is stored in lower case and so equals the tag on offer. It goes to the keyword under
    // the menu; the other one keeps no tag list at all, which differs from an empty list.
    QCOMPARE(m_store->data().keywords[1].tags, std::optional(QStringList{u"marka"_s}));
    savePicture(sheet, u"tag_sheet"_s);
    QCOMPARE(m_store->data().keywords[0].tags, std::nullopt);
    QVERIFY(m_log->findChild<QWidget *>(u"tagBar"_s)->isVisible());
}

void TestKeywordLog::starterAndSummaryFollowTheTable()
{
    start({});
    auto *starter = m_log->findChild<QWidget *>(u"keywordStarter"_s);
    auto *summary = m_log->findChild<QWidget *>(u"summaryArea"_s);
    auto *tagBar = m_log->findChild<QWidget *>(u"tagBar"_s);
    QVERIFY(starter->isVisible());
    QVERIFY(!summary->isVisible() && !tagBar->isVisible());
    // The suggestions arrive some time after the starter is shown, so the picture has to wait for
    // the first chip.
    QTRY_VERIFY(!starter->findChildren<QToolButton *>(u"chipButton"_s).isEmpty());
    savePicture(m_log.get(), u"keyword_log_empty"_s);

    // A pending term hides the starter even while the table is empty.
    m_store->setPendingTerms({u"sleep"_s});
    QVERIFY(!starter->isVisible());
    m_store->setPendingTerms({});
    QVERIFY(starter->isVisible());

    // The starter hands its terms to the store, which checks and keeps them.
    m_server->on(u"/search"_s, ownAppSecond(0));
    // Hiding and showing the starter may have made it load again, so the chips are awaited once
    // more before the button adds them.
    QTRY_VERIFY(!starter->findChildren<QToolButton *>(u"chipButton"_s).isEmpty());
    starter->findChild<QPushButton *>(u"addAllButton"_s)->click();
    QTRY_VERIFY(!shownTerms().isEmpty());
    // Terms leave the pending list as their searches are answered. A first row in the table does
    // not mean the rest are done, so both conditions are awaited.
    QTRY_VERIFY(m_store->pendingTerms().isEmpty());
    QVERIFY(shownTerms().contains(u"focus"_s));
    QVERIFY(!starter->isVisible());
    QVERIFY(summary->isVisible());

    // A filter no keyword carries empties the table: the starter returns, the summary stays.
    m_store->setTagFilter(u"marka"_s);
    // The starter depends on the rows shown, the summary on more than those: the keywords are
    // still in the store, just filtered out.
    QVERIFY(shownTerms().isEmpty());
    QVERIFY(starter->isVisible());
    QVERIFY(summary->isVisible());
    QVERIFY(tagBar->isVisible());
}

void TestKeywordLog::picture()
{
    start(demoKeywords());
    // Set without a search, so the pending bar stays in the picture for as long as it takes to
    // save it.
    m_store->setPendingTerms({u"sleep sounds"_s, u"focus music"_s});
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, rowCentre(2));
    savePicture(m_log.get(), u"keyword_log"_s);
}

QTEST_MAIN(TestKeywordLog)
#include "tst_keyword_log.moc"
