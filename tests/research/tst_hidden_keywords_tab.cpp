/*
 * Checks the scan that looks for words a rival app ranks for but does not carry in its title, and
 * the tab that shows them. Static functions turn found searches into words and pack the words into
 * a comma-joined field; these are tested on plain lists. The tab tests run whole scans on a fake
 * server: tracked keywords and hints become searches, and the rival's place in each result becomes
 * a rank. Held answers stop a scan midway, so that a change of rival or a user's selection can be
 * tried at that point.
 */
#include "research/hidden_keywords_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "support/settle.h"
#include "ui/empty_card.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Found = HiddenKeywordScan::Found;
using Word = HiddenKeywordScan::Word;

namespace {
constexpr qint64 ownId = 100;
constexpr qint64 rivalId = 200;
const QString hintsPath = u"/WebObjects/MZSearchHints.woa/wa/hints"_s;

QString letters(char letter, int count)
{
    return QString(count, QChar::fromLatin1(letter));
}
} // namespace

class TestHiddenKeywordsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hiddenWords();
    void field_data();
    void field();
    void onlyTheSelectedApp();
    void scanFindsTheRival();
    void rivalChangeDropsTheScan();
    void stepKeepsWhatTheUserHolds();
};

void TestHiddenKeywordsTab::hiddenWords()
{
    // "tv" ranks 4, 15 and 30 and keeps 4; "app" ranks 15 and 11 and keeps 11, level with "smart".
    // "remote" is in the title and "a" is a single letter, so both drop out. The result runs from
    // the best rank down.
    const QList<Found> found{
        {u"tv remote"_s, 4}, {u"remote tv app"_s, 15}, {u"a tv"_s, 30}, {u"smart app"_s, 11}};
    // Title words never count; one letter is too short; the best rank wins.
    QCOMPARE(HiddenKeywordScan::hiddenWords(found, u"Remote Control"_s),
             (QList<Word>{{u"tv"_s, 4}, {u"app"_s, 11}, {u"smart"_s, 11}}));
}

void TestHiddenKeywordsTab::field_data()
{
    QTest::addColumn<QList<Word>>("hidden");
    QTest::addColumn<qsizetype>("length");
    // Commas count towards the limit of 100. 40 + 1 + 40 = 81; the 30 would make 112 and is
    // skipped; the 10 still fits at 92. A word that is too long must not end the packing.
    QTest::newRow("40, 40, 30, 10") << QList<Word>{{letters('a', 40), 1},
                                                   {letters('b', 40), 2},
                                                   {letters('c', 30), 3},
                                                   {letters('d', 10), 4}}
                                    << qsizetype(92);
    // 49 + 1 + 50 = 100 still fits. In the next row 50 + 1 + 50 = 101, so the second word is left
    // out.
    QTest::newRow("exactly 100") << QList<Word>{{letters('a', 49), 1}, {letters('b', 50), 2}}
                                 << qsizetype(100);
    QTest::newRow("101 skipped") << QList<Word>{{letters('a', 50), 1}, {letters('b', 50), 2}}
                                 << qsizetype(50);
    QTest::newRow("one word too long") << QList<Word>{{letters('a', 101), 1}} << qsizetype(0);
    // A flag is one visible character but two code points of two UTF-16 units each. The 100 flags
    // fill the limit exactly, while size() reports 100 * 4 = 400 units.
    QTest::newRow("flags count once")
        << QList<Word>{{QString(u"\U0001F1F9\U0001F1F7"_s).repeated(100), 1}} << qsizetype(400);
}

void TestHiddenKeywordsTab::field()
{
    QFETCH(QList<Word>, hidden);
    QFETCH(qsizetype, length);
    QCOMPARE(HiddenKeywordScan::field(hidden).size(), length);
}

void TestHiddenKeywordsTab::onlyTheSelectedApp()
{
    ResearchFixture fixture;
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    Store &store = fixture.start(data, ownId);
    HiddenKeywordsTab tab(store, fixture.net());
    // The tab is never shown here, so isVisible() would be false for both cards; isVisibleTo()
    // tells what would appear if it were. The selected app is not its own rival, which leaves none
    // to choose.
    const QList<EmptyCard *> cards = tab.findChildren<EmptyCard *>();
    QCOMPARE(cards.first()->title(), tx("Önce rakip ekle"));
    QVERIFY(cards.first()->isVisibleTo(&tab));
    QVERIFY(!cards.last()->isVisibleTo(&tab));
    // With nothing selected, the one tracked app becomes a possible rival.
    store.setSelectedAppId(std::nullopt);
    QCOMPARE(tab.rivals().size(), 1);
}

void TestHiddenKeywordsTab::scanFindsTheRival()
{
    ResearchFixture fixture;
    // The lookup fails: the stored name serves as the title.
    fixture.server().on(u"/lookup"_s, 500, "<html></html>");
    fixture.server().on(hintsPath, 200,
                        "<plist version=\"1.0\"><dict><key>hints</key><array><dict><key>term</key><string>tv "
                        "remote</string></dict></array></dict></plist>");
    // Each search puts the rival second, hence the rank of 2 for both terms found.
    fixture.server().on(u"/search"_s, 200, answer({storeRow(1, u"A"_s), storeRow(rivalId, u"Remote"_s)}));
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(rivalId, u"Remote Control"_s)};
    // Only the "us" keyword is searched; "other" belongs to another country and never shows up in
    // the results.
    data.keywords = {trackedKeyword(ownId, u"smart tv"_s, u"us"_s),
                     trackedKeyword(ownId, u"other"_s, u"de"_s)};
    Store &store = fixture.start(data, ownId);
    HiddenKeywordsTab tab(store, fixture.net());
    tab.setRivalId(rivalId);
    tab.findChild<QPushButton *>(u"scanButton"_s)->click();
    QVERIFY(tab.running());
    QTRY_VERIFY(!tab.running());
    QCOMPARE(tab.title(), u"Remote Control"_s);
    QStringList asked;
    for (const ReceivedRequest &request : fixture.server().requestsTo(hintsPath))
        asked.append(request.query.queryItemValue(u"term"_s));
    // The hints are asked for word by word from the title. Both requests return "tv remote", which
    // must be searched and listed just once.
    QCOMPARE(asked, (QStringList{u"remote"_s, u"control"_s}));
    QCOMPARE(tab.found(), (QList<Found>{{u"smart tv"_s, 2}, {u"tv remote"_s, 2}}));
    QCOMPARE(tab.findChild<QLabel *>(u"fieldLabel"_s)->text(), u"smart,tv"_s);
    QCOMPARE(tab.findChild<QLabel *>(u"countLabel"_s)->text(), fill(tx("Sıralandığı arama: %lld"), 2));
    tab.findChild<QPushButton *>(u"copyButton"_s)->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"smart,tv"_s);
    QCOMPARE(tab.findChild<QPushButton *>(u"scanButton"_s)->text(), tx("Yeniden tara"));
}

void TestHiddenKeywordsTab::rivalChangeDropsTheScan()
{
    ResearchFixture fixture;
    FakeResponse held;
    held.body = answer({storeRow(rivalId, u"Rival"_s)});
    held.held = true;
    fixture.server().on(u"/search"_s, held);
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(rivalId, u"Ri"_s), trackedApp(300, u"Third"_s)};
    data.keywords = {trackedKeyword(ownId, u"one"_s, u"us"_s), trackedKeyword(ownId, u"two"_s, u"us"_s)};
    Store &store = fixture.start(data, ownId);
    HiddenKeywordsTab tab(store, fixture.net());
    tab.setRivalId(rivalId);
    tab.scan();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    tab.setRivalId(300);
    QVERIFY(!tab.running());
    // The answer to the dropped scan arrives only now. settle() lets it be handled before the
    // checks; without it, an empty result would prove nothing. The single search shows that "two"
    // was never asked.
    fixture.server().release();
    settle();
    QVERIFY(tab.found().isEmpty());
    QCOMPARE(fixture.server().requestsTo(u"/search"_s).size(), 1);
}

void TestHiddenKeywordsTab::stepKeepsWhatTheUserHolds()
{
    ResearchFixture fixture;
    // Two searches, each held until released: the rival at 1, then at 5 for the same words.
    FakeResponse first;
    first.body = answer({storeRow(rivalId, u"Ri"_s)});
    first.held = true;
    // The copy takes the held flag along, so the second search stops as well.
    FakeResponse second = first;
    second.body = answer({storeRow(1, u"A"_s), storeRow(2, u"B"_s), storeRow(3, u"C"_s), storeRow(4, u"D"_s),
                          storeRow(rivalId, u"Ri"_s)});
    fixture.server().onSequence(u"/search"_s, {first, second});
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s), trackedApp(rivalId, u"Ri"_s), trackedApp(300, u"Third"_s)};
    data.keywords = {trackedKeyword(ownId, u"smart tv"_s, u"us"_s),
                     trackedKeyword(ownId, u"tv smart"_s, u"us"_s)};
    Store &store = fixture.start(data, ownId);
    HiddenKeywordsTab tab(store, fixture.net());
    tab.resize(900, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setRivalId(rivalId);
    tab.scan();
    QTRY_COMPARE(fixture.server().heldCount(), 1);
    // Lets the first search finish and waits for the second to be held. The scan now rests between
    // two steps, with one result on screen.
    fixture.server().release();
    QTRY_COMPARE(tab.found().size(), 1);
    QTRY_COMPARE(fixture.server().heldCount(), 1);

    // The user selects part of the field, and has the picker open on another rival.
    const QPointer<QLabel> field = tab.findChild<QLabel *>(u"fieldLabel"_s);
    const QString text = field->text();
    field->setSelection(0, 3);
    const QString selected = field->selectedText();
    QCOMPARE(selected.size(), 3);
    const QPointer<QWidget> chip = tab.findChild<QWidget *>(u"wordChip"_s);
    auto *picker = tab.findChild<QComboBox *>(u"rivalPicker"_s);
    picker->showPopup();
    QTRY_VERIFY(picker->view()->isVisible());
    // This moves only the highlight in the open list. The picker's own choice stays, so the scan
    // is not dropped.
    picker->view()->setCurrentIndex(picker->model()->index(2, 0));

    fixture.server().release();
    QTRY_VERIFY(!tab.running());
    QCOMPARE(tab.found(), (QList<Found>{{u"smart tv"_s, 1}, {u"tv smart"_s, 5}}));
    QCOMPARE(tab.findChildren<QLabel *>(u"searchLabel"_s).size(), 2);
    // The steps changed the searches, not the field: the selection, the chips and the open list stay.
    QVERIFY(field);
    QCOMPARE(field->text(), text);
    QCOMPARE(field->selectedText(), selected);
    QVERIFY(chip);
    QVERIFY(picker->view()->isVisible());
    QCOMPARE(picker->view()->currentIndex().row(), 2);
    picker->hidePopup();
}

QTEST_MAIN(TestHiddenKeywordsTab)
#include "tst_hidden_keywords_tab.moc"
