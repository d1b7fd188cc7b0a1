/*
 * Drives AddAppSheet with keys and clicks against a fake HTTP server and checks the requests it
 * sends, the sections and rows it shows, and what ends up in the store. The sheet loads its
 * proposals as soon as it opens, so a test sets the answers it needs before open() or
 * openSettled(). A search started by typing waits in a ManualPace until the test releases it or
 * presses Return. Answers arrive asynchronously: tests wait for a count or a state before looking
 * at details, and call settle() before claiming that nothing more happened.
 */
#include "keywords/add_app_row.h"
#include "keywords/add_app_sheet.h"

#include "core/l10n.h"
#include "core/store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/manual_pace.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/test_env.h"
#include "support/tracker_fixture.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The platform is a column in sectionsWithoutABaseApp_data(), and Qt Test stores and fetches
// column values through the meta-type system.
Q_DECLARE_METATYPE(Platform)

class TestAddAppSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void idOrName_data();
    void idOrName();
    void typingPausesBeforeOneSearch();
    void returnSearchesAtOnce();
    void supersededSearchNeverWrites();
    void emptyQuery_data();
    void emptyQuery();
    void platformChangeReloadsThenSearches();
    void macSections();
    void sectionsWithoutABaseApp_data();
    void sectionsWithoutABaseApp();
    void baseAppOnlyInPopular();
    void shortNameSearch_data();
    void shortNameSearch();
    void followAddsAndMarks();
    void openInStoreUsesTheCountry();
    void doneCloses();

private:
    // Call this once per test, after the answers are set: it replaces the store and the tracker,
    // which a sheet that is already open still refers to.
    void open(const QList<TrackedApp> &apps, std::optional<qint64> selected = std::nullopt);
    // A sheet without tracked apps whose proposals have arrived, so that only typing searches.
    void openSettled();
    // Widgets are found by object name, here and in the tests, so a renamed widget in the sheet
    // turns up as a null pointer.
    QLineEdit *field() const { return m_sheet->findChild<QLineEdit *>(u"searchField"_s); }
    void submit(const QString &text);
    QStringList headers() const;
    QList<AddAppRow *> rows(qint64 id) const;
    // Both the similar apps proposal and a submitted name go to /search, so a test that counts
    // these must know whether the sheet has a tracked app to start from.
    QList<ReceivedRequest> searches() const { return m_server->requestsTo(u"/search"_s); }

    std::unique_ptr<TempHome> m_home;
    // Owns the server that m_server points to, so both are renewed together in init().
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_server = nullptr;
    // Typing pauses wait for the test.
    std::unique_ptr<ManualPace> m_pace;
    // The tracker and the sheet are built on references to the store, so it must outlive both.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
    std::unique_ptr<AddAppSheet> m_sheet;
};

namespace {
constexpr qint64 baseId = 1000000001;
// The popular list as requested for iPhone while the country is "us". Tests that change the
// country do so after opening the sheet.
const QString topFreePath = u"/api/v2/us/apps/top-free/15/apps.json"_s;

// One row of a search or lookup answer. An empty kind leaves the key out altogether, which
// followAddsAndMarks() uses for a record that does not tell its platform.
QJsonObject record(qint64 id, const QString &name, const QString &kind = u"software"_s)
{
    QJsonObject row{{u"trackId"_s, id}, {u"trackName"_s, name}, {u"userRatingCount"_s, 5}};
    if (!kind.isEmpty())
        row.insert(u"kind"_s, kind);
    return row;
}

// /search and /lookup share this shape. resultCount is taken from the rows so that the two agree.
QByteArray answer(const QList<QJsonObject> &rows)
{
    QJsonArray results;
    for (const QJsonObject &row : rows)
        results.append(row);
    return QJsonDocument(QJsonObject{{u"resultCount"_s, results.size()}, {u"results"_s, results}}).toJson();
}

// The popular list is shaped differently from a search answer: its rows lie under feed.results and
// their ids are strings. feed({7}) gives one row with id "7" and name "Top 7".
QByteArray feed(const QList<qint64> &ids)
{
    QJsonArray results;
    for (qint64 id : ids)
        results.append(QJsonObject{{u"id"_s, QString::number(id)}, {u"name"_s, u"Top %1"_s.arg(id)}});
    return QJsonDocument(QJsonObject{{u"feed"_s, QJsonObject{{u"results"_s, results}}}}).toJson();
}

// Keeps order and repeats, so comparing with a list of ids also checks the ranking and that no app
// is listed twice.
QList<qint64> ids(const QList<StoreApp> &apps)
{
    QList<qint64> list;
    for (const StoreApp &app : apps)
        list.append(app.trackId);
    return list;
}

// The seller goes into the heading of the developer section, as in macSections(); without one the
// heading stays plain, as in baseAppOnlyInPopular().
TrackedApp tracked(qint64 id, const QString &name, Platform platform, std::optional<QString> seller = {})
{
    return TrackedApp{id, name, std::nullopt, platform, std::move(seller)};
}

} // namespace

// Qt Test runs this before each test function and each data row, so requests and files from one
// row do not reach the next.
void TestAddAppSheet::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

// Takes things down from the user to the used: the sheet refers to the tracker's onboarding and to
// the store, the tracker refers to the store, and both reach the server through the client of the
// services. m_pace stays until the next open() replaces it, when neither of them is left.
void TestAddAppSheet::cleanup()
{
    m_sheet.reset();
    // The closed sheet's requests are aborted through queued calls; let them end here.
    QCoreApplication::sendPostedEvents();
    m_tracker.reset();
    m_store.reset();
    // The opener is a plain member that lives for the whole run, so its list has to be emptied by
    // hand.
    m_opener.opened.clear();
    m_services.reset();
    m_home.reset();
}

void TestAddAppSheet::open(const QList<TrackedApp> &apps, std::optional<qint64> selected)
{
    AppData data;
    data.apps = apps;
    // The file has to be written before the store is built, or the store would not start with
    // these apps.
    writeDataFile(data);
    m_store = std::make_unique<Store>(m_home->preferences());
    m_pace = std::make_unique<ManualPace>();
    // The tracker and the sheet get the same client and the same pace, so their requests land in
    // one log and their pauses in one place.
    m_tracker = std::make_unique<TrackerFixture>(*m_store, Net{m_services->client(), m_pace.get()});
    // The selection must be in place before the sheet is built, because it decides the sheet's
    // first platform. In macSections() the iPhone app is first in the list, yet the sheet opens on
    // Mac since the Mac app is selected.
    if (selected)
        m_store->setSelectedAppId(selected);
    m_sheet = std::make_unique<AddAppSheet>(*m_store, Net{m_services->client(), m_pace.get()},
                                            m_tracker->tracker.onboarding(), m_opener);
    m_sheet->show();
    // This wait runs the event loop, so the first proposals may already be requested, or even
    // answered, when open() returns.
    QVERIFY(QTest::qWaitForWindowExposed(m_sheet.get()));
}

// One popular app makes one section, and its arrival ends the first load. Tests can then count
// searches and pauses from zero.
void TestAddAppSheet::openSettled()
{
    m_server->on(topFreePath, 200, feed({7}));
    open({});
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->suggestions().size() == 1; }));
}

// Setting the text starts a typing pause; Return then drops it and searches at once, so callers
// need not release the pace.
void TestAddAppSheet::submit(const QString &text)
{
    field()->setText(text);
    QTest::keyClick(field(), Qt::Key_Return);
}

// isVisibleTo() tells whether a label would show if the sheet did, so headings of hidden sections
// are left out. The titles come in the order of findChildren(), and comparisons with several
// headings depend on it.
QStringList TestAddAppSheet::headers() const
{
    QStringList titles;
    for (QLabel *label : m_sheet->findChildren<QLabel *>(u"sectionHeaderLabel"_s)) {
        if (label->isVisibleTo(m_sheet.get()))
            titles.append(label->text());
    }
    return titles;
}

// The answers can name one app for several sections, hence a list: its size tells whether the app
// is shown nowhere, once or more often. Hidden rows do not count.
QList<AddAppRow *> TestAddAppSheet::rows(qint64 id) const
{
    QList<AddAppRow *> found;
    for (AddAppRow *row : m_sheet->findChildren<AddAppRow *>()) {
        if (row->app().trackId == id && row->isVisibleTo(m_sheet.get()))
            found.append(row);
    }
    return found;
}

// path is the endpoint the text should lead to; item and value are the query parameter that
// carries it. Spaces around a number are dropped, so " 2048 " is looked up as 2048, and a store
// link is reduced to the digits after "id". "id12345" and "2048 Puzzle" count as names and are
// searched as typed.
void TestAddAppSheet::idOrName_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::newRow("ten digits") << u"1234567890"_s << u"/lookup"_s << u"id"_s << u"1234567890"_s;
    QTest::newRow("store link with a query") << u"https://apps.apple.com/tr/app/acme/id1234567890?l=tr"_s
                                             << u"/lookup"_s << u"id"_s << u"1234567890"_s;
    QTest::newRow("a number") << u" 2048 "_s << u"/lookup"_s << u"id"_s << u"2048"_s;
    QTest::newRow("five digits after id") << u"id12345"_s << u"/search"_s << u"term"_s << u"id12345"_s;
    QTest::newRow("a name with digits") << u"2048 Puzzle"_s << u"/search"_s << u"term"_s << u"2048 Puzzle"_s;
}

void TestAddAppSheet::idOrName()
{
    QFETCH(QString, query);
    QFETCH(QString, path);
    QFETCH(QString, item);
    QFETCH(QString, value);
    // The fake lookup gives this same record for any id, so the row that asks for 2048 gets one
    // result as well.
    m_server->on(u"/lookup"_s, 200, answer({record(1234567890, u"Found"_s, u"mac-software"_s)}));
    m_server->on(u"/search"_s, 200, answer({record(2, u"Named"_s)}));
    open({});
    m_store->setCountry(u"tr"_s);
    // An id is looked up whatever the picker says; a name is searched on the picker's platform.
    m_sheet->setPlatform(Platform::mac);

    submit(query);
    // No Mac app is tracked, so the Mac has no proposals and the submitted text causes the only
    // request to either endpoint.
    QVERIFY(
        QTest::qWaitFor([&] { return searches().size() + m_server->requestsTo(u"/lookup"_s).size() == 1; }));
    const ReceivedRequest request =
        path == u"/search" ? searches().first() : m_server->requestsTo(u"/lookup"_s).first();
    QCOMPARE(request.path, path);
    // FullyDecoded undoes the percent encoding, so a term with a space in it compares equal to the
    // typed text.
    QCOMPARE(request.query.queryItemValue(item, QUrl::FullyDecoded), value);
    QCOMPARE(request.query.queryItemValue(u"country"_s), u"tr"_s);
    if (path == u"/search") {
        QCOMPARE(request.query.queryItemValue(u"entity"_s), u"macSoftware"_s);
        QCOMPARE(request.query.queryItemValue(u"limit"_s), u"25"_s);
    } else {
        // Without an entity the lookup is not narrowed to the platform of the picker.
        QVERIFY(!request.query.hasQueryItem(u"entity"_s));
    }
    QVERIFY(QTest::qWaitFor([&] { return !m_sheet->isLoading(); }));
    QCOMPARE(m_sheet->results().size(), 1);
    QCOMPARE(headers(), QStringList{tx("Sonuçlar")});
}

void TestAddAppSheet::typingPausesBeforeOneSearch()
{
    m_server->on(u"/search"_s, 200, answer({record(1, u"Sleep"_s)}));
    openSettled();

    // Every key starts the pause afresh; only the last one's search is left.
    QTest::keyClicks(field(), u"sle"_s);
    settle();
    // rests() lists the pauses that were asked for, waiting() counts those still running. Three
    // keys ask for 250 ms three times, and the first two pauses were dropped by the key that
    // followed.
    QCOMPARE(m_pace->rests(), QList<std::chrono::milliseconds>(3, 250ms));
    QCOMPARE(m_pace->waiting(), 1);
    // Nothing is sent or marked as loading during the pause.
    QVERIFY(!m_sheet->isLoading());
    QVERIFY(searches().isEmpty());
    m_pace->release();
    QVERIFY(QTest::qWaitFor([&] { return ids(m_sheet->results()) == QList<qint64>{1}; }));
    QCOMPARE(searches().size(), 1);
    QCOMPARE(searches().first().query.queryItemValue(u"term"_s), u"sle"_s);

    // The previous results stay on screen until the next request starts.
    QTest::keyClick(field(), Qt::Key_E);
    QVERIFY(!m_sheet->isLoading());
    QCOMPARE(rows(1).size(), 1);
    // The pause must be waiting before release() is called, or there would be nothing to let
    // through. The field now reads "slee", which makes the second search.
    QVERIFY(QTest::qWaitFor([&] { return m_pace->waiting() == 1; }));
    m_pace->release();
    QVERIFY(QTest::qWaitFor([&] { return searches().size() == 2; }));
}

void TestAddAppSheet::returnSearchesAtOnce()
{
    m_server->on(u"/search"_s, 200, answer({record(1, u"Sleep"_s)}));
    openSettled();
    // Set up after the proposals have arrived, so the spy counts only what happens from the search
    // on.
    QSignalSpy written(m_sheet.get(), &AddAppSheet::resultsChanged);
    field()->setText(u"sleep"_s);
    // The text alone has started a pause, so there is a waiting search for Return to replace.
    QCOMPARE(m_pace->waiting(), 1);
    QTest::keyClick(field(), Qt::Key_Return);
    // Return does not reach "Bitti".
    QVERIFY(m_sheet->isLoading());
    QVERIFY(m_sheet->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return written.size() == 1; }));
    QCOMPARE(searches().size(), 1);
    // The paused search was dropped: the end of its pause sends nothing.
    QCOMPARE(m_pace->waiting(), 0);
    // Nothing should be waiting here; settle() gives a stray search time to show up before both
    // counts are checked again.
    m_pace->release();
    settle();
    QCOMPARE(searches().size(), 1);
    QCOMPARE(written.size(), 1);
}

void TestAddAppSheet::supersededSearchNeverWrites()
{
    // The last flag holds an answer back until release(), so both searches are open at the same
    // time.
    m_server->onSequence(u"/search"_s,
                         {FakeResponse{200, answer({record(1, u"Old"_s)}), {}, 0, false, true},
                          FakeResponse{200, answer({record(2, u"New"_s)}), {}, 0, false, true}});
    openSettled();
    QSignalSpy written(m_sheet.get(), &AddAppSheet::resultsChanged);
    submit(u"old"_s);
    // The first search must reach the server before the second is submitted, or the answers of the
    // sequence could go to the wrong terms.
    QVERIFY(QTest::qWaitFor([&] { return searches().size() == 1; }));
    submit(u"new"_s);
    QVERIFY(QTest::qWaitFor([&] { return searches().size() == 2; }));
    // The old answer comes first; only the new one is ever written.
    m_server->release();
    QVERIFY(QTest::qWaitFor([&] { return !m_sheet->isLoading(); }));
    settle();
    // A single signal shows that the old answer was dropped, not written first and then replaced.
    QCOMPARE(written.size(), 1);
    QCOMPARE(ids(m_sheet->results()), QList<qint64>{2});
    QCOMPARE(rows(1).size(), 0);
    QCOMPARE(rows(2).size(), 1);
}

// proposals tells whether the popular section comes back, clearShown whether the clear button
// stays. Spaces count as no query but still leave something to clear. A line break does not count
// as empty, so the proposals stay hidden and the "no results" label shows, yet no search is sent
// for it.
void TestAddAppSheet::emptyQuery_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("proposals");
    QTest::addColumn<bool>("clearShown");
    QTest::newRow("cleared") << QString() << true << false;
    QTest::newRow("only spaces") << u"   "_s << true << true;
    QTest::newRow("a line break") << u"\n"_s << false << true;
}

void TestAddAppSheet::emptyQuery()
{
    QFETCH(QString, query);
    QFETCH(bool, proposals);
    QFETCH(bool, clearShown);
    m_server->on(topFreePath, 200, feed({7}));
    m_server->on(u"/search"_s, 200, answer({record(1, u"Sleep"_s)}));
    open({});
    QVERIFY(QTest::qWaitFor([&] { return headers() == QStringList{tx("Popüler ücretsiz uygulamalar")}; }));
    submit(u"sleep"_s);
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->results().size() == 1; }));

    // The "cleared" row goes through the clear button; the other two replace the text directly.
    if (query.isEmpty())
        QTest::mouseClick(m_sheet->findChild<QAbstractButton *>(u"clearButton"_s), Qt::LeftButton);
    else
        field()->setText(query);
    QCOMPARE(field()->text(), query);
    // Checked without waiting: the old results must be gone as soon as the text has changed.
    QVERIFY(m_sheet->results().isEmpty());
    QVERIFY(!m_sheet->isLoading());
    QCOMPARE(m_sheet->findChild<QAbstractButton *>(u"clearButton"_s)->isVisibleTo(m_sheet.get()), clearShown);
    QCOMPARE(headers(), proposals ? QStringList{tx("Popüler ücretsiz uygulamalar")} : QStringList());
    QCOMPARE(m_sheet->findChild<QLabel *>(u"noResultsLabel"_s)->isVisibleTo(m_sheet.get()), !proposals);
    // This is the search for "sleep"; none of the three queries adds another.
    QCOMPARE(searches().size(), 1);
}

void TestAddAppSheet::platformChangeReloadsThenSearches()
{
    m_server->on(topFreePath, 200, feed({7}));
    m_server->on(u"/search"_s, 200, answer({record(1, u"Notes"_s)}));
    open({});
    // Waits for the popular list, so that no request of the first load turns up after the log is
    // cleared below.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == 1; }));
    submit(u"notes"_s);
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->results().size() == 1; }));
    m_server->clearRequests();

    // Mac without a Mac app proposes nothing and searches again at once.
    QTest::mouseClick(m_sheet->findChild<QAbstractButton *>(u"macButton"_s), Qt::LeftButton);
    QCOMPARE(m_sheet->platform(), Platform::mac);
    // This and the next check hold right after the click, before any answer can arrive: the old
    // proposals are dropped and loading is set at once.
    QVERIFY(m_sheet->suggestions().isEmpty());
    QVERIFY(m_sheet->isLoading());
    QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == 1; }));
    QCOMPARE(m_server->requests().first().query.queryItemValue(u"entity"_s), u"macSoftware"_s);
    QVERIFY(QTest::qWaitFor([&] { return !m_sheet->isLoading(); }));
    m_server->clearRequests();

    // Back on iPhone the proposals are rebuilt first, then the query is searched.
    QTest::mouseClick(m_sheet->findChild<QAbstractButton *>(u"iphoneButton"_s), Qt::LeftButton);
    // The text is still "notes", so the popular list and the search make two requests. The log
    // keeps their order, which the next checks rely on.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == 2; }));
    QCOMPARE(m_server->requests().at(0).path, topFreePath);
    QCOMPARE(m_server->requests().at(1).query.queryItemValue(u"entity"_s), u"software"_s);
}

// A tracked Mac app leads to two sections. Similar apps come from a search for the short form of
// its name, the developer's apps from two lookups: the first gives artistId 900, the second asks
// for id 900.
void TestAddAppSheet::macSections()
{
    const qint64 macId = 2000000001;
    m_server->on(u"/search"_s, 200,
                 answer({record(macId, u"Acme: Notes & Lists"_s, u"mac-software"_s),
                         record(2000000002, u"Acme Draw"_s, u"mac-software"_s)}));
    // record() sets no artistId, but it is the only way from the app to its developer.
    QJsonObject own = record(macId, u"Acme: Notes & Lists"_s, u"mac-software"_s);
    own.insert(u"artistId"_s, 900);
    // Lookups are answered in the order they come: first the app, then its developer. The
    // developer's answer starts with an artist row without a trackId and repeats the tracked app.
    // Both are skipped, which leaves 2000000003.
    m_server->onSequence(
        u"/lookup"_s,
        {FakeResponse{200, answer({own}), {}, 0, false},
         FakeResponse{200,
                      answer({QJsonObject{{u"wrapperType"_s, u"artist"_s}, {u"artistId"_s, 900}},
                              record(macId, u"Acme: Notes & Lists"_s, u"mac-software"_s),
                              record(2000000003, u"Acme Mail"_s, u"mac-software"_s)}),
                      {},
                      0,
                      false}});
    open({tracked(baseId, u"Phone App"_s, Platform::iphone),
          tracked(macId, u"Acme: Notes & Lists"_s, Platform::mac, u"Acme Inc"_s)},
         macId);

    QCOMPARE(m_sheet->platform(), Platform::mac);
    QVERIFY(m_sheet->findChild<QAbstractButton *>(u"macButton"_s)->isChecked());
    QVERIFY(field()->hasFocus());
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->suggestions().size() == 2; }));
    QCOMPARE(headers(),
             QStringList({u"Benzer uygulamalar: Acme: Notes & Lists"_s, u"Aynı geliştiriciden: Acme Inc"_s}));
    // The search answer names the tracked app too; taking it out leaves 2000000002.
    QCOMPARE(ids(m_sheet->suggestions().at(0).apps), QList<qint64>{2000000002});
    QCOMPARE(ids(m_sheet->suggestions().at(1).apps), QList<qint64>{2000000003});

    const QUrlQuery similar = searches().first().query;
    QCOMPARE(similar.queryItemValue(u"term"_s), u"Acme"_s);
    QCOMPARE(similar.queryItemValue(u"entity"_s), u"macSoftware"_s);
    QCOMPARE(similar.queryItemValue(u"limit"_s), u"15"_s);
    const QUrlQuery developer = m_server->requestsTo(u"/lookup"_s).at(1).query;
    QCOMPARE(developer.queryItemValue(u"id"_s), u"900"_s);
    QCOMPARE(developer.queryItemValue(u"entity"_s), u"macSoftware"_s);
    // No popular free apps for the Mac.
    QVERIFY(m_server->requestsTo(topFreePath).isEmpty());
}

// firstLoadRequests belongs to the load before the switch, and so to the app of the other
// platform. A Mac app takes a search and a lookup, two requests; an iPhone app takes the popular
// list as well, three. No artistId is answered, so no developer lookup follows.
void TestAddAppSheet::sectionsWithoutABaseApp_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<int>("firstLoadRequests");
    QTest::addColumn<QStringList>("sections");
    QTest::newRow("iPhone") << Platform::iphone << 2 << QStringList{tx("Popüler ücretsiz uygulamalar")};
    QTest::newRow("Mac") << Platform::mac << 3 << QStringList();
}

void TestAddAppSheet::sectionsWithoutABaseApp()
{
    QFETCH(Platform, platform);
    QFETCH(int, firstLoadRequests);
    QFETCH(QStringList, sections);
    m_server->on(topFreePath, 200, feed({7, 8}));
    // The one tracked app is of the other platform: the sheet opens on that one, then switches.
    const Platform other = platform == Platform::mac ? Platform::iphone : Platform::mac;
    open({tracked(baseId, u"Other"_s, other)});
    // The first load has to be through before the log is cleared, or its late requests would break
    // the checks at the end that no search or lookup was made.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == firstLoadRequests; }));
    m_server->clearRequests();

    m_sheet->setPlatform(platform);
    if (platform == Platform::iphone)
        QVERIFY(QTest::qWaitFor([&] { return m_server->requests().size() == 1; }));
    QVERIFY(QTest::qWaitFor([&] { return headers() == sections; }));
    QCOMPARE(m_sheet->suggestions().size(), sections.size());
    QVERIFY(searches().isEmpty());
    QVERIFY(m_server->requestsTo(u"/lookup"_s).isEmpty());
}

// All three answers name the tracked app. The similar and developer sections leave it out, while
// the popular list keeps it in its place after app 4, marked as tracked and without a follow
// button.
void TestAddAppSheet::baseAppOnlyInPopular()
{
    m_server->on(u"/search"_s, 200, answer({record(baseId, u"Sleep Sounds"_s), record(2, u"Sleepy"_s)}));
    QJsonObject own = record(baseId, u"Sleep Sounds"_s);
    own.insert(u"artistId"_s, 900);
    m_server->onSequence(u"/lookup"_s,
                         {FakeResponse{200, answer({own}), {}, 0, false},
                          FakeResponse{200, answer({own, record(3, u"Sleep Pro"_s)}), {}, 0, false}});
    m_server->on(topFreePath, 200, feed({4, baseId}));
    open({tracked(baseId, u"Sleep Sounds"_s, Platform::iphone)});

    QVERIFY(QTest::qWaitFor([&] { return m_sheet->suggestions().size() == 3; }));
    QCOMPARE(headers(), QStringList({u"Benzer uygulamalar: Sleep Sounds"_s, tx("Aynı geliştiriciden"),
                                     tx("Popüler ücretsiz uygulamalar")}));
    QCOMPARE(ids(m_sheet->suggestions().at(0).apps), QList<qint64>{2});
    QCOMPARE(ids(m_sheet->suggestions().at(1).apps), QList<qint64>{3});
    QCOMPARE(ids(m_sheet->suggestions().at(2).apps), QList<qint64>({4, baseId}));
    const QList<AddAppRow *> listed = rows(baseId);
    QCOMPARE(listed.size(), 1);
    QVERIFY(listed.first()->isTracked());
    // Visibility is asked relative to the row, so only what the row itself hides counts.
    QVERIFY(listed.first()->findChild<QLabel *>(u"trackedLabel"_s)->isVisibleTo(listed.first()));
    QCOMPARE(listed.first()->findChild<QLabel *>(u"trackedLabel"_s)->text(), tx("Takipte"));
    QVERIFY(!listed.first()->findChild<QAbstractButton *>(u"followButton"_s)->isVisibleTo(listed.first()));
    QVERIFY(!rows(4).first()->isTracked());
}

// The name is cut at the earliest colon, hyphen, en dash or bar: "A-B: C" gives "A", not "A-B".
// The rest is not trimmed, so "Acme - Notes" keeps its space, and a name that starts with a
// separator gives an empty term.
void TestAddAppSheet::shortNameSearch_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("term");
    QTest::newRow("colon") << u"Acme: Notes & Lists"_s << u"Acme"_s;
    QTest::newRow("hyphen keeps the space") << u"Acme - Notes"_s << u"Acme "_s;
    QTest::newRow("en dash") << u"Acme \u2013 Notes"_s << u"Acme "_s;
    QTest::newRow("bar") << u"Acme|Notes"_s << u"Acme"_s;
    QTest::newRow("first cut wins") << u"A-B: C"_s << u"A"_s;
    QTest::newRow("starts with a cut") << u"-Acme"_s << QString();
    QTest::newRow("no cut") << u"Acme Notes"_s << u"Acme Notes"_s;
}

void TestAddAppSheet::shortNameSearch()
{
    QFETCH(QString, name);
    QFETCH(QString, term);
    // No answers are set, since only the request matters. Opening the sheet sends the similar apps
    // search without any typing.
    open({tracked(baseId, name, Platform::iphone)});
    QVERIFY(QTest::qWaitFor([&] { return searches().size() == 1; }));
    QCOMPARE(searches().first().query.queryItemValue(u"term"_s, QUrl::FullyDecoded), term);
}

void TestAddAppSheet::followAddsAndMarks()
{
    QJsonObject unknownKind = record(20, u"Paper"_s, QString());
    m_server->on(u"/search"_s, 200, answer({record(10, u"Pocket Notes"_s), unknownKind}));
    open({tracked(baseId, u"Desk"_s, Platform::mac)});
    QCOMPARE(m_sheet->platform(), Platform::mac);
    QLabel *count = m_sheet->findChild<QLabel *>(u"trackedCountLabel"_s);
    QCOMPARE(count->text(), u"Takip edilen uygulama: 1"_s);
    // Without a lookup answer there is no developer section, so one section means the similar apps
    // have arrived.
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->suggestions().size() == 1; }));
    submit(u"notes"_s);
    QVERIFY(QTest::qWaitFor([&] { return m_sheet->results().size() == 2; }));

    // An iPhone record stays an iPhone app while "Mac" is chosen; a record of no known kind takes
    // the picker's platform.
    const QList<std::pair<qint64, Platform>> follows = {{10, Platform::iphone}, {20, Platform::mac}};
    for (const auto &[id, platform] : follows) {
        // The same row is asked again after the click, so the sheet has to mark it in place; a
        // rebuilt list would leave this pointer dangling.
        AddAppRow *row = rows(id).first();
        QTest::mouseClick(row->findChild<QAbstractButton *>(u"followButton"_s), Qt::LeftButton);
        QCOMPARE(m_store->data().apps.last().id, id);
        QCOMPARE(m_store->data().apps.last().platform, platform);
        QCOMPARE(m_store->selectedAppId(), id);
        QVERIFY(row->isTracked());
        QVERIFY(m_sheet->isVisible());
    }
    // One app at the start and two follows make three, and the label keeps up while the sheet
    // stays open.
    QCOMPARE(count->text(), u"Takip edilen uygulama: 3"_s);
    // Onboarding gives the new app its starter keywords.
    QVERIFY(QTest::qWaitFor([&] {
        return std::any_of(m_store->data().keywords.cbegin(), m_store->data().keywords.cend(),
                           [](const TrackedKeyword &keyword) { return keyword.appId == 10; });
    }));
}

void TestAddAppSheet::openInStoreUsesTheCountry()
{
    m_server->on(u"/search"_s, 200, answer({record(10, u"Pocket Notes"_s)}));
    openSettled();
    // Changed only now because openSettled() waits for the popular list of "us".
    m_store->setCountry(u"tr"_s);
    submit(u"notes"_s);
    QVERIFY(QTest::qWaitFor([&] { return rows(10).size() == 1; }));
    QTest::mouseClick(rows(10).first()->findChild<QAbstractButton *>(u"openInStoreButton"_s), Qt::LeftButton);
    // The link starts with the address of the fake server; country "tr" and id 10 give
    // /tr/app/id10.
    QCOMPARE(m_opener.opened, QList<QUrl>{QUrl(m_server->baseUrl() + u"/tr/app/id10"_s)});
}

// Proposals may still be loading when the button is clicked. The sheet closes all the same and
// reports Accepted.
void TestAddAppSheet::doneCloses()
{
    open({});
    QTest::mouseClick(m_sheet->findChild<QAbstractButton *>(u"doneButton"_s), Qt::LeftButton);
    QVERIFY(!m_sheet->isVisible());
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
}

// Widgets need a QApplication, which this macro sets up. The .moc include after it brings in the
// meta-object code of a class declared in a source file.
QTEST_MAIN(TestAddAppSheet)
#include "tst_add_app_sheet.moc"
