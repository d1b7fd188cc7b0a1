/*
 * Checks CompetitorsSheet against a fake HTTP server: the search it sends for a term, the apps and
 * rows it makes of the answer, and what following a row does to the store. Opening the sheet
 * searches for the first stored term, so answers are set before open(); later searches are started
 * by the show button or load(). The fixture stays for the whole run, while open() makes a new
 * tracker and sheet on its store and cleanup() removes both before the next test.
 */
#include "keywords/competitor_row.h"
#include "keywords/competitors_sheet.h"

#include "keyword_fixture.h"
#include "store_answers.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

class TestCompetitorsSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pickerAndFirstTerm();
    void fiftyOfTwoHundred();
    void ratingTexts_data();
    void ratingTexts();
    void followTracksWithoutOnboarding();
    void onlyTheNewestSearchWrites();
    void nothingToSearch();

private:
    void open(const QList<TrackedKeyword> &keywords);
    QStringList pickerItems() const;
    // row counts from 0 while the shown positions count from 1. The row has to exist, so wait for
    // rows() to fill before calling this.
    QString label(int row, const QString &name) const;

    FakeHttpServer *m_server = nullptr;
    StoreFixture m_fixture;
    std::unique_ptr<TrackerFixture> m_tracker;
    RecordingOpener m_opener;
    std::unique_ptr<CompetitorsSheet> m_sheet;
};

void TestCompetitorsSheet::init()
{
    // The server is new for each test, so no answers or requests carry over and the pointer has to
    // be fetched again.
    m_server = &m_fixture.renewServices().server();
}

// Events queued by the closing sheet and tracker are delivered while the fixture and its server
// still exist, so nothing of them runs into the next test.
void TestCompetitorsSheet::cleanup()
{
    m_sheet.reset();
    m_tracker.reset();
    QCoreApplication::sendPostedEvents();
}

// ownApp is the selected app, the one a row is compared with for isOwn().
void TestCompetitorsSheet::open(const QList<TrackedKeyword> &keywords)
{
    QVERIFY(m_fixture.start(tracking(keywords), ownApp));
    m_tracker = std::make_unique<TrackerFixture>(m_fixture.store(), m_fixture.net());
    m_sheet = std::make_unique<CompetitorsSheet>(m_fixture.store(), m_fixture.net(),
                                                 m_tracker->tracker.onboarding(), m_opener);
    m_sheet->show();
}

QStringList TestCompetitorsSheet::pickerItems() const
{
    auto *picker = m_sheet->findChild<QComboBox *>(u"termPicker"_s);
    QStringList items;
    for (int i = 0; i < picker->count(); ++i)
        items.append(picker->itemText(i));
    return items;
}

QString TestCompetitorsSheet::label(int row, const QString &name) const
{
    return m_sheet->rows()[row]->findChild<QLabel *>(name)->text();
}

void TestCompetitorsSheet::pickerAndFirstTerm()
{
    m_server->on(u"/search"_s, 200, searchIds({9, ownApp}));
    // "ç" is U+00E7 and so comes after "z" at U+007A, though Turkish sorting puts it before.
    // "zebra" is stored twice, and first, so order, repeats and the opening term are all put to
    // the test.
    open({keyword(u"zebra"_s), keyword(u"çay"_s), keyword(u"apple"_s), keyword(u"zebra"_s)});
    // Code-point order, each term once; the sheet opens on the first stored term.
    QCOMPARE(pickerItems(), (QStringList{u"apple"_s, u"zebra"_s, u"çay"_s}));
    QCOMPARE(m_sheet->term(), u"zebra"_s);
    QCOMPARE(m_sheet->findChild<QComboBox *>(u"termPicker"_s)->currentText(), u"zebra"_s);
    QTRY_COMPARE(m_sheet->rows().size(), 2);
    QCOMPARE(m_server->requestsTo(u"/search"_s).first().query.queryItemValue(u"term"_s), u"zebra"_s);
    // Rows keep the order of the answer: 9 first, then ownApp.
    QVERIFY(m_sheet->rows()[1]->isOwn());
    QVERIFY(!m_sheet->rows()[0]->isOwn());

    // Choosing another term does not search until "Göster".
    auto *picker = m_sheet->findChild<QComboBox *>(u"termPicker"_s);
    // QComboBox emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the signal is raised by hand.
    picker->setCurrentIndex(0);
    Q_EMIT picker->activated(0);
    QCOMPARE(m_sheet->term(), u"apple"_s);
    settle();
    // Still only the search made on opening.
    QCOMPARE(m_server->requestsTo(u"/search"_s).size(), 1);
    m_sheet->findChild<QPushButton *>(u"showButton"_s)->click();
    QTRY_COMPARE(m_server->requestsTo(u"/search"_s).size(), 2);
    QCOMPARE(m_server->requestsTo(u"/search"_s).last().query.queryItemValue(u"term"_s), u"apple"_s);
}

void TestCompetitorsSheet::fiftyOfTwoHundred()
{
    QList<qint64> ids;
    for (qint64 id = 1; id <= 200; ++id)
        ids.append(id);
    m_server->on(u"/search"_s, 200, searchIds(ids));
    open({keyword(u"sleep"_s)});
    // apps() keeps the whole answer of 200, but only the first 50 become rows, numbered #1 to #50.
    QTRY_COMPARE(m_sheet->apps().size(), 200);
    QCOMPARE(m_sheet->rows().size(), 50);
    QCOMPARE(label(0, u"positionLabel"_s), u"#1"_s);
    QCOMPARE(label(49, u"positionLabel"_s), u"#50"_s);
    QCOMPARE(m_server->requestsTo(u"/search"_s).first().query.queryItemValue(u"limit"_s), u"200"_s);
}

// The rating is expected with a point and one decimal. The review count follows the default
// locale, so its text is built with QLocale here too.
void TestCompetitorsSheet::ratingTexts_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("reviews");
    QTest::newRow("no rating") << app(1) << u"★ 0.0"_s << u"Yorum: 0"_s;
    QJsonObject rated = app(1);
    rated.insert(u"averageUserRating"_s, 4.56);
    rated.insert(u"userRatingCount"_s, 1234567);
    // The row takes a copy of the record, so changing rated further down leaves this row as it is.
    QTest::newRow("rated") << rated << u"★ 4.6"_s << u"Yorum: %1"_s.arg(QLocale().toString(1234567));
    // A half rounds as printf does: 4.25 is exact in binary and goes to the even digit.
    rated.insert(u"averageUserRating"_s, 4.25);
    QTest::newRow("half to even") << rated << u"★ 4.2"_s << u"Yorum: %1"_s.arg(QLocale().toString(1234567));
    // 4.75 is also exact in binary and lies midway between 4.7 and 4.8; the even digit is 8, so
    // this half goes up.
    rated.insert(u"averageUserRating"_s, 4.75);
    QTest::newRow("half up to even") << rated << u"★ 4.8"_s
                                     << u"Yorum: %1"_s.arg(QLocale().toString(1234567));
}

void TestCompetitorsSheet::ratingTexts()
{
    QFETCH(QJsonObject, record);
    m_server->on(u"/search"_s, 200, searchAnswer({record}));
    open({keyword(u"sleep"_s)});
    QTRY_COMPARE(m_sheet->rows().size(), 1);
    QTEST(label(0, u"ratingLabel"_s), "rating");
    QTEST(label(0, u"reviewsLabel"_s), "reviews");
}

void TestCompetitorsSheet::followTracksWithoutOnboarding()
{
    // forestApp is one of the three apps tracked from the start; 777 is not tracked yet.
    m_server->on(u"/search"_s, 200, searchIds({forestApp, 777}));
    open({keyword(u"sleep"_s)});
    QTRY_COMPARE(m_sheet->rows().size(), 2);
    Store &store = m_fixture.store();

    // Already tracked: only selected.
    m_sheet->rows()[0]->findChild<QPushButton *>(u"followButton"_s)->click();
    QCOMPARE(store.data().apps.size(), 3);
    QCOMPARE(store.selectedAppId(), std::optional(forestApp));
    // isOwn() follows the selection, so the mark moves to the other row when 777 is selected
    // below.
    QVERIFY(m_sheet->rows()[0]->isOwn());

    // New: added as a rival on the selected app's platform, selected, no starter keywords.
    m_sheet->rows()[1]->findChild<QPushButton *>(u"followButton"_s)->click();
    QCOMPARE(store.data().apps.size(), 4);
    QCOMPARE(store.data().apps.last().id, 777);
    QCOMPARE(store.selectedAppId(), std::optional<qint64>(777));
    QVERIFY(m_sheet->rows()[1]->isOwn() && !m_sheet->rows()[0]->isOwn());
    // The new app's first listing is read; no starter keywords follow it.
    QTRY_VERIFY(std::any_of(
        m_server->requests().cbegin(), m_server->requests().cend(), [](const ReceivedRequest &request) {
            return request.path == u"/lookup"_s && request.query.queryItemValue(u"id"_s) == u"777"_s;
        }));
    // Starter keywords would only arrive some time after the lookup, so they get the chance to
    // before the check.
    settle();
    for (const TrackedKeyword &k : store.data().keywords)
        QVERIFY(k.appId != 777);
    // The term and the list stay; the picker follows the new app, which has no terms.
    QCOMPARE(m_sheet->term(), u"sleep"_s);
    QCOMPARE(m_sheet->rows().size(), 2);
    QVERIFY(pickerItems().isEmpty());
}

void TestCompetitorsSheet::onlyTheNewestSearchWrites()
{
    // Only the first answer is held back, so the newer search ends before the older one.
    m_server->onSequence(u"/search"_s, {FakeResponse{200, searchIds({1}), {}, 0, false, true},
                                        FakeResponse{200, searchIds({2}), {}, 0, false}});
    open({keyword(u"alpha"_s), keyword(u"beta"_s)});
    // A held answer proves that "alpha" has taken the first response, so "beta" is sure to get the
    // second.
    QTRY_COMPARE(m_server->heldCount(), 1);
    m_sheet->setTerm(u"beta"_s);
    m_sheet->load();
    QTRY_COMPARE(m_sheet->apps().size(), 1);
    QCOMPARE(m_sheet->apps().first().trackId, 2);
    // The first term's answer comes last, and is dropped.
    m_server->release();
    settle();
    QCOMPARE(m_sheet->apps().first().trackId, 2);
    QVERIFY(!m_sheet->isLoading());
}

void TestCompetitorsSheet::nothingToSearch()
{
    // Without keywords there is no term, and opening the sheet sends no request at all.
    open({});
    settle();
    QVERIFY(pickerItems().isEmpty());
    QVERIFY(m_sheet->term().isEmpty());
    QVERIFY(m_server->requests().isEmpty());
    // A failed search empties the list without a message.
    m_server->on(u"/search"_s, FakeResponse{200, {}, {}, 0, true});
    m_fixture.store().setCountry(u"us"_s);
    // The keyword is stored after the sheet has opened, so the test sets the term and starts the
    // search itself.
    m_fixture.store().mutableData().keywords = {keyword(u"sleep"_s)};
    m_fixture.store().save();
    m_sheet->setTerm(u"sleep"_s);
    m_sheet->load();
    // Loading has to end after a failure too, or the sheet would stay busy.
    QTRY_VERIFY(!m_sheet->isLoading());
    QVERIFY(m_sheet->apps().isEmpty());
}

// The macro supplies the QApplication that the sheet's widgets need.
QTEST_MAIN(TestCompetitorsSheet)
#include "tst_competitors_sheet.moc"
