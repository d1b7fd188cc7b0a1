/*
 * Checks the sheet that turns a seed into phrase ideas, driving it against a fake server. A load
 * asks for hints, then searches the hinted phrases one after another and adds a row as each is
 * answered; without hints the seed itself is searched. Several tests hold search answers back, so
 * that they can act in the middle of a run: start another, change the country or destroy the
 * sheet. What was sent is read from the server's request list, what is shown from ideas() and the
 * buttons.
 */
#include "keywords/ideas_sheet.h"

#include "keyword_fixture.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestIdeasSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void phrasesAreSearchedOneAfterAnother();
    void failedSearchFallsBack();
    void nothingToSearch_data();
    void nothingToSearch();
    void emptyHints();
    void newSearchSupersedesAndKeepsAdded();
    void countryChangeMidRun();
    void closedSheetDropsLateAnswers();

private:
    // Passing nullopt opens the sheet with no app selected, which nothingToSearch() needs; the
    // other tests use the own app.
    void open(std::optional<qint64> selected = ownApp);
    QStringList terms() const;
    QStringList searchedTerms() const;

    FakeHttpServer *m_server = nullptr;
    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    std::unique_ptr<IdeasSheet> m_sheet;
};

void TestIdeasSheet::init()
{
    m_server = &m_fixture.renewServices().server();
}

void TestIdeasSheet::cleanup()
{
    // The sheet goes before the tracker whose onboarding object it was given. Events still posted
    // are delivered here rather than in the middle of the next test.
    m_sheet.reset();
    m_tracker.reset();
    QCoreApplication::sendPostedEvents();
}

void TestIdeasSheet::open(std::optional<qint64> selected)
{
    QVERIFY(m_fixture.start(tracking({}), selected));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_sheet =
        std::make_unique<IdeasSheet>(m_fixture.store(), m_fixture.net(), m_tracker->tracker.onboarding());
    m_sheet->show();
}

QStringList TestIdeasSheet::terms() const
{
    QStringList list;
    for (const IdeasSheet::Idea &idea : m_sheet->ideas())
        list.append(idea.term);
    return list;
}

QStringList TestIdeasSheet::searchedTerms() const
{
    QStringList list;
    // Lists the terms in the order the server received them, so comparing it with the phrases also
    // proves the order of the searches.
    for (const ReceivedRequest &request : m_server->requestsTo(u"/search"_s))
        list.append(request.query.queryItemValue(u"term"_s));
    return list;
}

void TestIdeasSheet::phrasesAreSearchedOneAfterAnother()
{
    QStringList phrases;
    for (int i = 1; i <= 15; ++i)
        phrases.append(u"sleep %1"_s.arg(i));
    m_server->on(hintsPath, 200, hintsAnswer(phrases));
    // The last value holds each answer until release(). This freezes the run between two phrases,
    // where the number of requests and rows can be checked.
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({1, 2, 3}), {}, 0, false, true});
    open();
    m_sheet->setSeed(u"sleep"_s);
    QTest::keyClick(m_sheet->findChild<QLineEdit *>(u"seedInput"_s), Qt::Key_Return);
    QVERIFY(m_sheet->isLoading());
    // One at a time: each search leaves only after the one before was answered, and its row
    // shows at once.
    for (qsizetype i = 0; i < phrases.size(); ++i) {
        // In round i = 2 the third search is held, three requests have arrived and the rows are
        // "sleep 1" and "sleep 2". A run that searched in parallel would show more held requests
        // or a higher count.
        QVERIFY(QTest::qWaitFor([this] { return m_server->heldCount() == 1; }));
        QCOMPARE(m_server->requestsTo(u"/search"_s).size(), i + 1);
        QCOMPARE(terms(), phrases.mid(0, i));
        m_server->release();
    }
    QTRY_VERIFY(!m_sheet->isLoading());
    QCOMPARE(terms(), phrases);
    QCOMPARE(searchedTerms(), phrases);
    const QList<ReceivedRequest> searches = m_server->requestsTo(u"/search"_s);
    QCOMPARE(searches.first().query.queryItemValue(u"limit"_s), u"200"_s);
    QCOMPARE(m_sheet->findChildren<QPushButton *>(u"addIdeaButton"_s).size(), 15);
}

void TestIdeasSheet::failedSearchFallsBack()
{
    m_server->on(hintsPath, 200, hintsAnswer({u"sleep"_s + u"s"_s, u"sleep sounds"_s}));
    m_server->on(u"/search"_s, FakeResponse{200, {}, {}, 0, true});
    open();
    m_sheet->setSeed(u"sleep"_s);
    m_sheet->load();
    QTRY_VERIFY(!m_sheet->isLoading());
    // Both searches fail, yet both phrases get a row, in hint order. The differing 15 and 5
    // therefore cannot come from an answer; they are fallback values worked out without one.
    QCOMPARE(m_sheet->ideas(), (QList<IdeasSheet::Idea>{{u"sleeps"_s, 15, 0}, {u"sleep sounds"_s, 5, 0}}));
}

void TestIdeasSheet::nothingToSearch_data()
{
    QTest::addColumn<QString>("seed");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("asks");
    QTest::newRow("empty seed") << QString() << true << false;
    QTest::newRow("no app selected") << u"sleep"_s << false << false;
    // Only an empty seed stops the load. Spaces are not trimmed, so the hints request must carry
    // the two spaces unchanged.
    QTest::newRow("a seed of spaces is sent as typed") << u"  "_s << true << true;
}

void TestIdeasSheet::nothingToSearch()
{
    QFETCH(QString, seed);
    QFETCH(bool, selected);
    m_server->on(hintsPath, 200, hintsAnswer({}));
    m_server->on(u"/search"_s, 200, searchIds({}));
    open(selected ? std::optional<qint64>(ownApp) : std::nullopt);
    m_sheet->setSeed(seed);
    m_sheet->findChild<QPushButton *>(u"findButton"_s)->click();
    QFETCH(bool, asks);
    if (asks) {
        QTRY_COMPARE(m_server->requestsTo(hintsPath).size(), 1);
        QCOMPARE(m_server->requestsTo(hintsPath).first().query.queryItemValue(u"term"_s), seed);
    } else {
        QVERIFY(!m_sheet->isLoading());
        // isLoading() is already false at this point, so it cannot tell when to look. Settling
        // gives a stray request time to reach the server before the list is checked.
        settle();
        QVERIFY(m_server->requests().isEmpty());
    }
    QTRY_VERIFY(!m_sheet->isLoading());
    QVERIFY(m_sheet->ideas().isEmpty());
}

void TestIdeasSheet::emptyHints()
{
    // No hints, and the fallback search finds nothing either.
    m_server->on(hintsPath, 200, hintsAnswer({}));
    m_server->on(u"/search"_s, 200, searchIds({}));
    open();
    m_sheet->setSeed(u"zzzq"_s);
    m_sheet->load();
    QTRY_VERIFY(!m_sheet->isLoading());
    QVERIFY(m_sheet->ideas().isEmpty());
    // The seed is searched exactly once when there are no hints. An answer without results gives
    // no row, unlike a failed search, which keeps its phrase.
    QCOMPARE(searchedTerms(), QStringList{u"zzzq"_s});
}

void TestIdeasSheet::newSearchSupersedesAndKeepsAdded()
{
    m_server->on(hintsPath, 200, hintsAnswer({u"old one"_s, u"shared"_s, u"old two"_s}));
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({ownApp}), {}, 0, false, true});
    open();
    m_sheet->setSeed(u"old"_s);
    m_sheet->load();
    // Two phrases in, the third one's search under way.
    for (int answered = 0; answered < 2; ++answered) {
        QTRY_COMPARE(m_server->heldCount(), 1);
        m_server->release();
    }
    // The third search must have reached the server before the new load starts; otherwise there
    // would be no late answer of the old run to ignore.
    QTRY_COMPARE(m_server->requestsTo(u"/search"_s).size(), 3);
    QCOMPARE(terms(), (QStringList{u"old one"_s, u"shared"_s}));
    m_sheet->add(u"shared"_s);
    // The phrase counts as added at once, before its rank check is answered. That set must survive
    // the next load for its button to stay off.
    QVERIFY(m_sheet->added().contains(u"shared"_s));

    m_server->on(hintsPath, 200, hintsAnswer({u"shared"_s, u"new one"_s}));
    m_sheet->setSeed(u"new"_s);
    m_sheet->load();
    // The old run's last answer and the added phrase's rank check come now.
    m_server->on(u"/search"_s, 200, searchIds({ownApp}));
    m_server->release();
    QTRY_VERIFY(!m_sheet->isLoading());
    // Loading ends with the new run, so the old run's answer may still be on its way. Settling
    // lets it arrive, and "old two" must not turn up as a row.
    settle();
    // No phrase of the old seed, and "Eklendi" kept for the phrase added before.
    QCOMPARE(terms(), (QStringList{u"shared"_s, u"new one"_s}));
    QStringList texts;
    for (QPushButton *button : m_sheet->findChildren<QPushButton *>(u"addIdeaButton"_s)) {
        // Buttons are told apart by their term property, and those of the old seed are skipped.
        // That leaves "shared", disabled as already added, and "new one", which can still be
        // added.
        if (!button->property("term").toString().startsWith(u"old"_s))
            texts.append(button->text() + (button->isEnabled() ? u""_s : u" (off)"_s));
    }
    QVERIFY(texts.contains(u"Eklendi (off)"_s));
    QVERIFY(texts.contains(u"Ekle"_s));
    // The phrase went to the store for the selected app in the current country.
    QTRY_VERIFY(!m_fixture.store().visibleKeywords().isEmpty());
    QCOMPARE(m_fixture.store().visibleKeywords().first().term, u"shared"_s);
}

void TestIdeasSheet::countryChangeMidRun()
{
    m_server->on(hintsPath, 200, hintsAnswer({u"a1"_s, u"a2"_s, u"a3"_s}));
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({1}), {}, 0, false, true});
    open();
    m_sheet->setSeed(u"a"_s);
    m_sheet->load();
    QTRY_COMPARE(m_server->heldCount(), 1);
    // The first search has already left with "us". The country is read anew for each search, so
    // the run goes on with "de" for a2 and a3 and keeps the a1 row.
    m_fixture.store().setCountry(u"de"_s);
    m_server->on(u"/search"_s, 200, searchIds({1}));
    m_server->release();
    QTRY_VERIFY(!m_sheet->isLoading());
    QStringList countries;
    for (const ReceivedRequest &request : m_server->requestsTo(u"/search"_s))
        countries.append(request.query.queryItemValue(u"country"_s));
    QCOMPARE(countries, (QStringList{u"us"_s, u"de"_s, u"de"_s}));
    QCOMPARE(terms(), (QStringList{u"a1"_s, u"a2"_s, u"a3"_s}));
}

void TestIdeasSheet::closedSheetDropsLateAnswers()
{
    m_server->on(hintsPath, 200, hintsAnswer({u"b1"_s, u"b2"_s}));
    m_server->on(u"/search"_s, FakeResponse{200, searchIds({1}), {}, 0, false, true});
    open();
    m_sheet->setSeed(u"b"_s);
    m_sheet->load();
    QTRY_COMPARE(m_server->heldCount(), 1);
    // Destroying the sheet must end the run: b1's answer comes afterwards, and the single request
    // shows that b2 is not searched.
    m_sheet.reset();
    m_server->release();
    settle();
    QCOMPARE(m_server->requestsTo(u"/search"_s).size(), 1);
}

QTEST_MAIN(TestIdeasSheet)
#include "tst_ideas_sheet.moc"
