#include "core/preferences.h"
#include "listing/listing_card.h"
#include "listing/simulator_tab.h"
#include "listing/word_chip.h"
#include "support/store_fixture.h"
#include "ui/card.h"
#include "ui/clamped_label.h"
#include "ui/empty_card.h"
#include "ui/page.h"
#include "ui/stat_card.h"
#include "ui/sub_tabs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestSimulatorTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void derived_data();
    void derived();
    void percentText_data();
    void percentText();
    void visibility();
    void risingFallingAndFilter();
    void removedWords();
    void firstVisitDerivesAndSaves();
    void editsSaveAndReset();
    void savedPairWinsOverName();
    void unusableSavedPairIsReplaced();
    void noKeywordsShowsEmptyCard();
    void longReasonStaysOnOneLine();
    void chipsFollowTheirList();

private:
    void start(const QString &name, const QList<TrackedKeyword> &keywords);
    QString statValue(const QString &name) const { return m_tab->findChild<StatCard *>(name)->value(); }
    QStringList terms() const
    {
        QStringList result;
        for (QLabel *label : m_tab->findChildren<QLabel *>(u"termLabel"_s))
            result.append(label->text());
        return result;
    }

    StoreFixture m_fixture;
    std::unique_ptr<SimulatorTab> m_tab;
};

namespace {
TrackedKeyword ranked(const QString &term, std::optional<qint64> rank, std::optional<qint64> popularity = {})
{
    TrackedKeyword keyword = trackedKeyword(1, term, u"us"_s);
    keyword.history.append({Date{86400}, rank});
    keyword.popularity = popularity;
    return keyword;
}

Simulator::Row row(std::optional<qint64> cur, std::optional<qint64> est, double oldScore = 1,
                   double newScore = 1)
{
    Simulator::Row result;
    result.keyword = ranked(u"x"_s, cur);
    result.estRank = est;
    result.oldMatch.score = oldScore;
    result.newMatch.score = newScore;
    return result;
}
} // namespace

void TestSimulatorTab::derived_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("short name stays whole") << u"Focus: Timer"_s << u"Focus: Timer"_s << QString();
    QTest::newRow("long name split") << u"Pieces Of Mind – Daily Journal | Notes"_s << u"Pieces Of Mind"_s
                                     << u"Daily Journal Notes"_s;
    QTest::newRow("long without separators is trimmed")
        << u"  A Really Long Application Name Here  "_s << u"A Really Long Application Name Here"_s
        << QString();
    QTest::newRow("exactly 30 never split")
        << u"Abcdefghij - Klmnopqrst - Uvwx"_s << u"Abcdefghij - Klmnopqrst - Uvwx"_s << QString();
    QTest::newRow("only separators") << u"---------------------------------"_s
                                     << u"---------------------------------"_s << QString();
    QTest::newRow("emoji count as one")
        << u"Focus 👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦 - Timer Pro"_s
        << u"Focus 👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦 - Timer Pro"_s
        << QString();
}

void TestSimulatorTab::derived()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    const Simulator::Listing listing = SimulatorTab::derived(name);
    QCOMPARE(listing.title, title);
    QCOMPARE(listing.subtitle, subtitle);
    QCOMPARE(listing.keywords, QString());
}

void TestSimulatorTab::percentText_data()
{
    QTest::addColumn<double>("change");
    QTest::addColumn<QString>("text");
    QTest::newRow("half up") << 2.5 << u"+3%"_s;
    QTest::newRow("half down") << -2.5 << u"-3%"_s;
    QTest::newRow("small fall") << -0.4 << u"0%"_s;
    QTest::newRow("zero") << 0.0 << u"+0%"_s;
    QTest::newRow("hundred") << 100.0 << u"+100%"_s;
}

void TestSimulatorTab::percentText()
{
    QFETCH(double, change);
    QFETCH(QString, text);
    QCOMPARE(SimulatorTab::percentText(change), text);
}

void TestSimulatorTab::visibility()
{
    QCOMPARE(SimulatorTab::visibilityChange({}), 0.0);
    QCOMPARE(SimulatorTab::visibilityChange({row({}, {})}), 0.0);
    QCOMPARE(SimulatorTab::visibilityChange({row({}, 50)}), 100.0);
    // Popularity 20 at rank 1 against rank 2^(1/0.85): half the visibility.
    QVERIFY(qAbs(SimulatorTab::visibilityChange({row(1, 2)}) - (std::pow(2.0, -0.85) - 1) * 100) < 1e-9);
}

void TestSimulatorTab::risingFallingAndFilter()
{
    QVERIFY(SimulatorTab::isRising(row({}, 150)));
    QVERIFY(SimulatorTab::isRising(row(30, 11)));
    QVERIFY(SimulatorTab::isFalling(row(30, {})));
    QVERIFY(SimulatorTab::isFalling(row(30, 40)));
    QVERIFY(!SimulatorTab::isRising(row({}, {})) && !SimulatorTab::isFalling(row({}, {})));
    QVERIFY(!SimulatorTab::isRising(row(9, 9)) && !SimulatorTab::isFalling(row(9, 9)));

    using F = SimulatorTab::Filter;
    QVERIFY(!SimulatorTab::isShown(row(9, 9, 0, 0.01), F::changed));
    QVERIFY(SimulatorTab::isShown(row(9, 9, 0, 0.0101), F::changed));
    QVERIFY(SimulatorTab::isShown(row(9, 9, 0, 0.01), F::all));
    QVERIFY(!SimulatorTab::isShown(row({}, {}), F::changed));
    QVERIFY(SimulatorTab::isShown(row({}, 200), F::changed));
    QVERIFY(SimulatorTab::isShown(row(9, {}), F::changed));
}

void TestSimulatorTab::removedWords()
{
    QCOMPARE(SimulatorTab::removedWords({u"Photo Editor"_s, u"Filters"_s, u"zoom,crop"_s},
                                        {u"Photo"_s, u"filter"_s, u"crop"_s}),
             (QStringList{u"editor"_s, u"zoom"_s}));
}

void TestSimulatorTab::start(const QString &name, const QList<TrackedKeyword> &keywords)
{
    m_tab.reset();
    AppData data;
    data.apps = {trackedApp(1, name)};
    data.keywords = keywords;
    QVERIFY(m_fixture.start(data, 1));
    m_tab = std::make_unique<SimulatorTab>(m_fixture.store());
    m_tab->resize(900, 900);
    m_tab->show();
}

void TestSimulatorTab::firstVisitDerivesAndSaves()
{
    start(u"Focus Timer"_s, {ranked(u"timer"_s, 12, 40), ranked(u"study"_s, 30)});
    QCOMPARE(m_tab->oldListing(), (Simulator::Listing{u"Focus Timer"_s, {}, {}}));
    QCOMPARE(m_tab->newListing(), m_tab->oldListing());
    QCOMPARE(m_tab->loadedFor(), std::optional<qint64>(1));
    QVERIFY(Simulator::load(m_fixture.preferences(), 1));
    QVERIFY(!m_tab->findChild<QPushButton *>(u"resetButton"_s)->isEnabled());
    // Nothing changes: the filter hides every row.
    QVERIFY(terms().isEmpty());
    QVERIFY(m_tab->findChild<QLabel *>(u"noChangeLabel"_s)->isVisible());
    QCOMPARE(statValue(u"visibilityCard"_s), u"+0%"_s);
}

void TestSimulatorTab::editsSaveAndReset()
{
    start(u"Focus Timer"_s, {ranked(u"timer"_s, 12, 40), ranked(u"study"_s, 30), ranked(u"focus"_s, 3)});
    auto *keywords = m_tab->findChild<QLineEdit *>(u"newKeywordsInput"_s);
    QTest::keyClicks(keywords, u"study,focus,study"_s);
    QCOMPARE(m_tab->newListing().keywords, u"study,focus,study"_s);
    QCOMPARE(Simulator::load(m_fixture.preferences(), 1)->second.keywords, u"study,focus,study"_s);
    // "study" is a new match: 120 ÷ 1 = 120, never worse than 30.
    QCOMPARE(terms(), QStringList{u"study"_s});
    QCOMPARE(statValue(u"wastedCard"_s), u"2"_s);

    auto *title = m_tab->findChild<QLineEdit *>(u"newTitleInput"_s);
    title->selectAll();
    QTest::keyClicks(title, u"Focus"_s);
    // "timer" left the title but stands nowhere else now: removed, out of the top 200.
    QCOMPARE(statValue(u"fallingCard"_s), u"1"_s);
    QCOMPARE(m_tab->findChild<StatCard *>(u"fallingCard"_s)->note(), u"İlk 200'den çıkabilecek: 1"_s);
    QVERIFY(terms().contains(u"timer"_s));
    QStringList chips;
    for (WordChip *chip : m_tab->findChildren<WordChip *>())
        if (chip->isStruck())
            chips.append(chip->text());
    QCOMPARE(chips, QStringList{u"timer"_s});

    auto *reset = m_tab->findChild<QPushButton *>(u"resetButton"_s);
    QVERIFY(reset->isEnabled());
    reset->click();
    QVERIFY(!reset->isEnabled());
    QCOMPARE(m_tab->newListing(), m_tab->oldListing());
    QCOMPARE(Simulator::load(m_fixture.preferences(), 1)->second, m_tab->oldListing());
}

void TestSimulatorTab::savedPairWinsOverName()
{
    m_tab.reset();
    AppData data;
    data.apps = {trackedApp(1, u"Renamed App"_s)};
    QVERIFY(m_fixture.start(data, 1));
    Simulator::save(m_fixture.preferences(), 1, {u"Old Name"_s, u"Sub"_s, u"a,b"_s}, {u"New Name"_s, {}, {}});
    m_tab = std::make_unique<SimulatorTab>(m_fixture.store());
    m_tab->show();
    QCOMPARE(m_tab->oldListing().title, u"Old Name"_s);
    QCOMPARE(m_tab->newListing().title, u"New Name"_s);
    QCOMPARE(m_tab->findChild<QLineEdit *>(u"oldSubtitleInput"_s)->text(), u"Sub"_s);
}

void TestSimulatorTab::unusableSavedPairIsReplaced()
{
    m_tab.reset();
    AppData data;
    data.apps = {trackedApp(1, u"Focus Timer"_s)};
    QVERIFY(m_fixture.start(data, 1));
    m_fixture.preferences().setValue(u"sim.1"_s, u"not json"_s);
    m_tab = std::make_unique<SimulatorTab>(m_fixture.store());
    m_tab->show();
    QCOMPARE(m_tab->oldListing().title, u"Focus Timer"_s);
    QCOMPARE(Simulator::load(m_fixture.preferences(), 1)->first.title, u"Focus Timer"_s);
}

void TestSimulatorTab::noKeywordsShowsEmptyCard()
{
    start(u"Focus Timer"_s, {});
    QVERIFY(m_tab->findChild<EmptyCard *>(u"emptyCard"_s)->isVisible());
    QVERIFY(!m_tab->findChild<Card *>(u"tableCard"_s)->isVisible());
    QTest::keyClicks(m_tab->findChild<QLineEdit *>(u"newKeywordsInput"_s), u"zen,zen"_s);
    QCOMPARE(statValue(u"risingCard"_s), u"0"_s);
    QCOMPARE(statValue(u"fallingCard"_s), u"0"_s);
    QCOMPARE(statValue(u"visibilityCard"_s), u"+0%"_s);
    QCOMPARE(statValue(u"wastedCard"_s), u"1"_s);
}

void TestSimulatorTab::longReasonStaysOnOneLine()
{
    start(u"Focus Timer Study"_s, {ranked(u"focus timer study"_s, 40, 30)});
    m_tab->resize(700, 900);
    auto *title = m_tab->findChild<QLineEdit *>(u"newTitleInput"_s);
    title->selectAll();
    title->insert(QString());
    m_tab->findChild<QLineEdit *>(u"newKeywordsInput"_s)->insert(u"focus,timer,study"_s);
    auto *reason = m_tab->findChild<ClampedLabel *>(u"reasonLabel"_s);
    QVERIFY(reason);
    QCOMPARE(reason->toolTip(), reason->text());
    // One line, cut short with an ellipsis once the page has laid it out at 700 wide.
    QTRY_VERIFY(reason->shownLines().value(0).endsWith(QChar(0x2026)));
    QCOMPARE(reason->shownLines().size(), 1);
    // The controls at the right-hand edge stay on the page.
    auto *page = m_tab->findChild<Page *>();
    const int right = page->viewport()->width();
    for (QWidget *control : {static_cast<QWidget *>(m_tab->findChild<QPushButton *>(u"resetButton"_s)),
                             static_cast<QWidget *>(m_tab->findChild<SubTabs *>(u"filterTabs"_s))}) {
        QTRY_VERIFY2(control->mapTo(page->viewport(), QPoint(control->width(), 0)).x() <= right,
                     qPrintable(control->objectName()));
    }
}

void TestSimulatorTab::chipsFollowTheirList()
{
    start(u"Focus Timer"_s, {});
    const auto chips = [this] {
        QStringList shown;
        for (WordChip *chip : m_tab->findChildren<WordChip *>())
            shown.append(chip->text() + (chip->isStruck() ? u" struck"_s : u" wasted"_s));
        return shown;
    };
    auto *title = m_tab->findChild<QLineEdit *>(u"newTitleInput"_s);
    title->selectAll();
    title->insert(u"Focus"_s);
    QCOMPARE(chips(), QStringList{u"timer struck"_s});
    // One edit moves the word from the removed to the wasted list: same text, other chip.
    auto *keywords = m_tab->findChild<QLineEdit *>(u"newKeywordsInput"_s);
    keywords->insert(u"timer,timer"_s);
    QCOMPARE(chips(), QStringList{u"timer wasted"_s});
    keywords->selectAll();
    keywords->insert(QString());
    QCOMPARE(chips(), QStringList{u"timer struck"_s});
}

QTEST_MAIN(TestSimulatorTab)
#include "tst_simulator_tab.moc"
