/*
 * Builds AlsoLikeTab on a fake store server and follows one load: the selected app's page is
 * fetched first, then the apps it lists are looked up, then cards or an empty card appear. Each
 * test registers its answers before building the tab, because the constructor already starts the
 * load. The selection in the Store drives the tab: changing it starts a new load, clearing it ends
 * the current one.
 */
#include "research/also_like_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "ui/empty_card.h"
#include "ui/symbol_label.h"

#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
} // namespace

class TestAlsoLikeTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unexpectedPageShowsTheEmptyCard();
    void trackedMarkAndFollow();
    void supersededLoadNeverShows();

private:
    RecordingOpener m_opener;
};

void TestAlsoLikeTab::unexpectedPageShowsTheEmptyCard()
{
    // Declared first, so it is destroyed after the tab, which uses the fixture's store and
    // services.
    ResearchFixture fixture;
    fixture.server().on(u"/us/app/id100"_s, 200, "<html><body><div>nothing here</div></body></html>");
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    Store &store = fixture.start(data, ownId);
    AlsoLikeTab tab(store, fixture.net(), fixture.tracker().onboarding(), m_opener);
    QVERIFY(tab.loading());
    QTRY_VERIFY(!tab.loading());
    QVERIFY(tab.apps().isEmpty());
    auto *empty = tab.findChild<EmptyCard *>();
    QVERIFY(empty->isVisibleTo(&tab));
    QCOMPARE(empty->title(), tx("Liste bulunamadı"));
    QCOMPARE(empty->text(), tx("Apple bu uygulama için öneri göstermiyor ya da sayfa yapısı değişti."));
}

void TestAlsoLikeTab::trackedMarkAndFollow()
{
    ResearchFixture fixture;
    constexpr qint64 pageOwner = 1500000001;
    fixture.server().on(u"/us/app/id1500000001"_s, 200, readData(u"store/page-also-bought.html"_s));
    fixture.server().on(u"/lookup"_s, 200,
                        answer({storeRow(1500000002, u"Two"_s, 1200, 4.5), storeRow(1500000003, u"Three"_s),
                                storeRow(1500000004, u"Four"_s, 3, 4.0)}));
    AppData data;
    // The selected app is a mac one, so the platform check below shows that a followed app takes
    // its platform. The second app is also among the looked-up rows and so gets the mark instead
    // of a button.
    data.apps = {trackedApp(pageOwner, u"Own"_s, Platform::mac), trackedApp(1500000003, u"Three"_s)};
    Store &store = fixture.start(data, pageOwner);
    AlsoLikeTab tab(store, fixture.net(), fixture.tracker().onboarding(), m_opener);
    QTRY_VERIFY(!tab.loading());
    QCOMPARE(tab.apps().size(), 3);
    QCOMPARE(tab.findChildren<QWidget *>(u"appCard"_s).size(), 3);
    // The tracked rival carries the mark; the others offer to follow.
    QCOMPARE(tab.findChildren<SymbolLabel *>(u"trackedMark"_s).size(), 1);
    QList<QPushButton *> follow = tab.findChildren<QPushButton *>(u"followButton"_s);
    QCOMPARE(follow.size(), 2);
    // The first button belongs to 1500000002, the first row that is not tracked. The click adds it
    // as the third app and selects it.
    follow.first()->click();
    QCOMPARE(store.data().apps.size(), 3);
    QCOMPARE(store.data().apps.last().id, 1500000002);
    QCOMPARE(store.data().apps.last().platform, Platform::mac);
    QCOMPARE(store.selectedAppId(), 1500000002);
    // The newly selected app's list loads in its place.
    QVERIFY(tab.loading());
}

void TestAlsoLikeTab::supersededLoadNeverShows()
{
    ResearchFixture fixture;
    fixture.server().on(u"/us/app/id100"_s, 200, readData(u"store/page-also-bought.html"_s));
    fixture.server().on(u"/lookup"_s, 200, answer({storeRow(1500000002, u"Two"_s)}));
    // Answers are now kept back until release(), which leaves the page request open while the
    // selection changes.
    fixture.server().setHolding(true);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(rivalId, u"Rival"_s)};
    Store &store = fixture.start(data, ownId);
    AlsoLikeTab tab(store, fixture.net(), fixture.tracker().onboarding(), m_opener);
    // Waits until the request has reached the server; clearing the selection earlier could end the
    // load before anything was sent.
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    store.setSelectedAppId(std::nullopt);
    QVERIFY(!tab.loading());
    // The page arrives after the load has ended: its list is never looked up nor shown.
    fixture.server().release();
    settle();
    QVERIFY(!tab.loading());
    QVERIFY(tab.apps().isEmpty());
    // The one request is the page itself; a lookup would have made it two.
    QCOMPARE(fixture.server().requests().size(), 1);
}

QTEST_MAIN(TestAlsoLikeTab)
#include "tst_also_like_tab.moc"
