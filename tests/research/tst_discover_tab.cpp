/*
 * Drives the discover tab against a fake HTTP server and checks both of its sources of terms:
 * search hints for a typed seed, and words counted in store reviews. The end-to-end tests register
 * answers on the server, turn AppData into a Store with start(), build the tab and then act on
 * child widgets found by object name. Results are read from the tab's getters and labels and from
 * the requests the server recorded. The counting rules are tested alone, through a static function
 * that needs neither server nor tab.
 */
#include "research/discover_tab.h"

#include "core/l10n.h"
#include "research/keyword_chip.h"
#include "research_fixture.h"
#include "support/manual_pace.h"
#include "ui/ds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using WordCount = DiscoverTab::WordCount;

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
const QString hintsPath = u"/WebObjects/MZSearchHints.woa/wa/hints"_s;

// Terms go in as UTF-8 without XML escaping, so a term passed here must not hold & or <.
QByteArray hints(const QStringList &terms)
{
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>hints</key><array>";
    for (const QString &term : terms)
        xml += "<dict><key>term</key><string>" + term.toUtf8() + "</string></dict>";
    return xml + "</array></dict></plist>";
}

Review review(const QString &title, const QString &body)
{
    Review r;
    r.title = title;
    r.body = body;
    return r;
}

// Exact, case-sensitive match on the term; nullptr means there is no such chip. Callers use the
// result unchecked, so chipStates() waits for a chip to appear before its first use.
KeywordChip *chip(const QWidget &tab, const QString &term)
{
    for (KeywordChip *c : tab.findChildren<KeywordChip *>()) {
        if (c->term() == term)
            return c;
    }
    return nullptr;
}
} // namespace

class TestDiscoverTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queriesInOrder();
    void longTailScan();
    void countWords_data();
    void countWords();
    void countKeepsTheTopSixty();
    void reviewWordsOfAllApps();
    void chipStates();
};

void TestDiscoverTab::queriesInOrder()
{
    // The bare seed plus one query per letter, a to z: 1 + 26 = 27.
    const QStringList list = LongTailScan::queries(u"focus"_s);
    QCOMPARE(list.size(), 27);
    QCOMPARE(list.first(), u"focus"_s);
    QCOMPARE(list[1], u"focus a"_s);
    QCOMPARE(list.last(), u"focus z"_s);
}

void TestDiscoverTab::longTailScan()
{
    // Built with true, the pauses need no release() here, yet rests() still lists them. Declared
    // before the fixture, which is handed its address, the pace is destroyed after it.
    ManualPace pace(true);
    ResearchFixture fixture;
    // The same four hints answer each of the 27 requests. Lower-casing makes the first two one
    // term, the repeats collapse, and "Fokus app" goes because it lacks the seed, which leaves
    // two.
    fixture.server().on(hintsPath, 200,
                        hints({u"Focus Timer"_s, u"Focus timer"_s, u"Deep FOCUS"_s, u"Fokus app"_s}));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    Store &store = fixture.start(data, ownId);
    fixture.setPace(&pace);
    store.setCountry(u"tr"_s);
    DiscoverTab tab(store, fixture.net(), fixture.tracker().onboarding());
    // A spy records only what is emitted after it is built, so it has to exist before Return
    // starts the scan.
    QSignalSpy finished(tab.findChild<LongTailScan *>(), &LongTailScan::finished);
    auto *seed = tab.findChild<QLineEdit *>(u"seedInput"_s);
    // The spaces and the capital must be gone before the queries are built: the terms asked are
    // compared with queries("focus") below.
    seed->setText(u"  Focus "_s);
    QTest::keyClick(seed, Qt::Key_Return);
    QVERIFY(tab.running());
    QVERIFY(!tab.findChild<QPushButton *>(u"scanButton"_s)->isEnabled());
    QVERIFY(finished.wait(60000));
    QVERIFY(!tab.running());
    QCOMPARE(tab.progress(), u"27/27"_s);
    QCOMPARE(tab.longTail(), (QStringList{u"focus timer"_s, u"deep focus"_s}));
    const QList<ReceivedRequest> requests = fixture.server().requestsTo(hintsPath);
    QCOMPARE(requests.size(), 27);
    QStringList asked;
    for (const ReceivedRequest &request : requests)
        asked.append(request.query.queryItemValue(u"term"_s, QUrl::FullyDecoded));
    QCOMPARE(asked, LongTailScan::queries(u"focus"_s));
    QCOMPARE(requests.first().headers.value("x-apple-store-front"), QByteArray("143480,29"));
    // Each request is followed by the pause.
    QCOMPARE(pace.rests(), QList<std::chrono::milliseconds>(27, std::chrono::milliseconds(150)));
    QCOMPARE(tab.findChild<QLabel *>(u"countLabel"_s)->text(), fill(tx("Öneri: %lld"), 2));
}

void TestDiscoverTab::countWords_data()
{
    QTest::addColumn<QList<Review>>("reviews");
    QTest::addColumn<QList<WordCount>>("counts");
    // A pair weighs double: "pomodoro timer" occurs twice and counts 4. The single words reach 2
    // at most, and "timer pomodoro" across the join and "timer helps" occur once and count 2, all
    // below the minimum of 3.
    QTest::newRow("title and body make one text")
        << QList<Review>{review(u"Pomodoro timer"_s, u"pomodoro timer helps"_s)}
        << QList<WordCount>{{u"pomodoro timer"_s, 4}};
    QTest::newRow("three uses across reviews")
        << QList<Review>{review(u"Calm"_s, u"sleep"_s), review({}, u"sleep"_s), review(u"sleep"_s, {})}
        << QList<WordCount>{{u"sleep"_s, 3}};
    QTest::newRow("twice is not enough")
        << QList<Review>{review(u"sleep"_s, u"sleep"_s)} << QList<WordCount>{};
}

void TestDiscoverTab::countWords()
{
    QFETCH(QList<Review>, reviews);
    QFETCH(QList<WordCount>, counts);
    QCOMPARE(ReviewWordsLoad::countWords(reviews), counts);
}

void TestDiscoverTab::countKeepsTheTopSixty()
{
    // The two suffix letters keep all 70 words apart: i = 0 gives wordaa, i = 26 gives wordab. The
    // counts run from 3 to 72, so each word passes the minimum and just the cap of 60 cuts. It
    // drops the ten rarest, 3 to 12, and leaves 72 down to 13.
    QList<Review> reviews;
    for (int i = 0; i < 70; ++i) {
        // Each word its own review, so no pair counts; word i occurs 3 + i times.
        const QString word = QStringLiteral("word%1%2").arg(QChar(u'a' + i % 26)).arg(QChar(u'a' + i / 26));
        for (int n = 0; n < 3 + i; ++n)
            reviews.append(review(word, {}));
    }
    const QList<WordCount> counts = ReviewWordsLoad::countWords(reviews);
    QCOMPARE(counts.size(), 60);
    QCOMPARE(counts.first().count, 72);
    QCOMPARE(counts.last().count, 13);
}

void TestDiscoverTab::reviewWordsOfAllApps()
{
    ResearchFixture fixture;
    fixture.server().on(u"/us/rss/customerreviews/page=1/id=100/sortby=mostrecent/json"_s, 200,
                        readData(u"store/reviews-single-entry.json"_s));
    fixture.server().on(u"/us/rss/customerreviews/page=1/id=200/sortby=mostrecent/json"_s, 200,
                        readData(u"store/reviews-single-entry.json"_s));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(rivalId, u"Rival"_s)};
    // No app selected: the reviews are read all the same.
    Store &store = fixture.start(data, std::nullopt);
    DiscoverTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QPushButton *>(u"reviewButton"_s)->click();
    QTRY_VERIFY(!tab.loadingReviews());
    QStringList paths;
    // Section 5 of the path is its id part, as section 0 is the empty text before the first slash.
    // The expected list shows two requests per app, one app finished before the next.
    for (const ReceivedRequest &request : fixture.server().requests())
        paths.append(request.path.section(u'/', 5, 5));
    QCOMPARE(paths, (QStringList{u"id=100"_s, u"id=100"_s, u"id=200"_s, u"id=200"_s}));
    // One review per app: each word twice (dropped), each pair four times.
    QCOMPARE(tab.reviewWords().size(), 6);
    QVERIFY(tab.reviewWords().contains(WordCount{u"beautiful travellers"_s, 4}));
}

void TestDiscoverTab::chipStates()
{
    ResearchFixture fixture;
    fixture.server().on(u"/us/rss/customerreviews/page=*"_s, 200,
                        readData(u"store/reviews-single-entry.json"_s));
    // Held back until release(), so the pending state lasts long enough to be checked and clicked
    // on.
    FakeResponse held{200, answer({storeRow(ownId, u"Own"_s)}), {}, 0, false};
    held.held = true;
    fixture.server().on(u"/search"_s, held);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    data.keywords = {trackedKeyword(ownId, u"beautiful travellers"_s, u"us"_s),
                     trackedKeyword(ownId, u"travellers wanderlust"_s, u"gb"_s)};
    Store &store = fixture.start(data, ownId);
    DiscoverTab tab(store, fixture.net(), fixture.tracker().onboarding());
    tab.findChild<QPushButton *>(u"reviewButton"_s)->click();
    QTRY_VERIFY(!tab.loadingReviews());
    QTRY_VERIFY(chip(tab, u"beautiful travellers"_s));
    QCOMPARE(chip(tab, u"beautiful travellers"_s)->state(), KeywordChip::State::tracked);
    // A click on a tracked chip must start nothing; the single search counted at the end confirms
    // it.
    chip(tab, u"beautiful travellers"_s)->click();
    // Tracked only in another country: offered for this one.
    QCOMPARE(chip(tab, u"travellers wanderlust"_s)->state(), KeywordChip::State::add);
    // The count follows the term in the secondary colour.
    const KeywordChip *offered = chip(tab, u"travellers wanderlust"_s);
    auto *count = offered->findChild<QLabel *>(u"countLabel"_s);
    QVERIFY(tab.reviewWords().contains(WordCount{u"travellers wanderlust"_s, count->text().toLongLong()}));
    QCOMPARE(count->palette().color(QPalette::WindowText), DS::secondary());
    QCOMPARE(offered->findChild<QLabel *>(u"termLabel"_s)->palette().color(QPalette::WindowText),
             DS::primary());
    chip(tab, u"travellers wanderlust"_s)->click();
    QCOMPARE(chip(tab, u"travellers wanderlust"_s)->state(), KeywordChip::State::pending);
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    // A second click while the first search is still held must not start another. Released any
    // earlier, the chip could already have left the pending state.
    chip(tab, u"travellers wanderlust"_s)->click();
    fixture.server().release();
    QTRY_COMPARE(chip(tab, u"travellers wanderlust"_s)->state(), KeywordChip::State::tracked);
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
    qsizetype here = 0;
    // Adds 1 for each match in "us". The "gb" entry of the same term is left out, so a total of 1
    // means the term was added once.
    for (const TrackedKeyword &keyword : store.data().keywords)
        here += keyword.term == u"travellers wanderlust" && keyword.country == u"us";
    QCOMPARE(here, 1);
}

QTEST_MAIN(TestDiscoverTab)
#include "tst_discover_tab.moc"
