#include "research/top10_history_tab.h"

#include "core/l10n.h"
#include "research_fixture.h"
#include "ui/clamped_label.h"
#include "ui/empty_card.h"

#include <QLabel>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

using Riser = Top10HistoryTab::Riser;
using Entry = Top10HistoryTab::Entry;

namespace {
constexpr qint64 ownId = 100;
constexpr double day = 86400;

Top10Snap snap(double daysBefore, const QList<qint64> &ids, QStringList names = {})
{
    if (names.isEmpty()) {
        for (qint64 id : ids)
            names.append(u"App "_s + QString::number(id));
    }
    return Top10Snap{Date{1e8 - daysBefore * day}, ids, names};
}
} // namespace

class TestTop10HistoryTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseline_data();
    void baseline();
    void entrantsLeaveOutTheSelectedApp();
    void badgesAndDropped();
    void shortNamesShowTheId();
    void page();
};

void TestTop10HistoryTab::baseline_data()
{
    QTest::addColumn<QList<double>>("ages");
    QTest::addColumn<std::optional<double>>("chosen");
    QTest::newRow("8, 6, 0 days") << QList<double>{8, 6, 0} << std::optional<double>(8);
    QTest::newRow("6, 3, 0 days: the oldest") << QList<double>{6, 3, 0} << std::optional<double>(6);
    QTest::newRow("10, 8, 0 days: the newest old enough")
        << QList<double>{10, 8, 0} << std::optional<double>(8);
    QTest::newRow("one snapshot") << QList<double>{0} << std::optional<double>();
}

void TestTop10HistoryTab::baseline()
{
    QFETCH(QList<double>, ages);
    QFETCH(std::optional<double>, chosen);
    QList<Top10Snap> snaps;
    for (double age : ages)
        snaps.append(snap(age, {1}));
    const std::optional<Top10Snap> base = Top10HistoryTab::baseline(snaps);
    QCOMPARE(base.has_value(), chosen.has_value());
    if (base)
        QCOMPARE(base->date.seconds, 1e8 - *chosen * day);
}

void TestTop10HistoryTab::entrantsLeaveOutTheSelectedApp()
{
    const QList<Top10Snap> snaps{snap(8, {1, 2, 3}), snap(0, {4, 1, ownId, 5})};
    QCOMPARE(Top10HistoryTab::entrants(u"sleep"_s, snaps, ownId),
             (QList<Riser>{{u"sleep"_s, u"App 4"_s, 1}, {u"sleep"_s, u"App 5"_s, 4}}));
    QCOMPARE(Top10HistoryTab::entrants(u"sleep"_s, snaps, std::nullopt).size(), 3);
}

void TestTop10HistoryTab::badgesAndDropped()
{
    const QList<Top10Snap> snaps{snap(30, {9}), snap(3, {1, 2, 3, 4, 5, 6, 7}), snap(0, {5, 1, 3, 8})};
    QCOMPARE(Top10HistoryTab::latest(snaps), (QList<Entry>{{5, u"App 5"_s, false, 4},
                                                           {1, u"App 1"_s, false, -1},
                                                           {3, u"App 3"_s, false, 0},
                                                           {8, u"App 8"_s, true, std::nullopt}}));
    QCOMPARE(Top10HistoryTab::dropped(snaps), (QStringList{u"App 2"_s, u"App 4"_s, u"App 6"_s, u"App 7"_s}));
    // One snapshot: no badges, nothing dropped.
    QCOMPARE(Top10HistoryTab::latest({snap(0, {1})}), (QList<Entry>{{1, u"App 1"_s, false, std::nullopt}}));
    QVERIFY(Top10HistoryTab::dropped({snap(0, {1})}).isEmpty());
}

void TestTop10HistoryTab::shortNamesShowTheId()
{
    const QList<Top10Snap> snaps{snap(9, {1, 2}, {u"One"_s}), snap(0, {3, 4}, {u"Three"_s})};
    QCOMPARE(Top10HistoryTab::latest(snaps).last().name, u"4"_s);
    QCOMPARE(Top10HistoryTab::dropped(snaps), (QStringList{u"One"_s, u"2"_s}));
    QCOMPARE(Top10HistoryTab::entrants(u"t"_s, snaps, std::nullopt).last().name, u"4"_s);
}

void TestTop10HistoryTab::page()
{
    ResearchFixture fixture;
    AppData data;
    data.apps = {trackedApp(ownId, u"Own"_s)};
    data.keywords = {trackedKeyword(ownId, u"sleep"_s, u"us"_s), trackedKeyword(ownId, u"calm"_s, u"us"_s)};
    Store &store = fixture.start(data, ownId);
    Top10HistoryTab tab(store);
    QVERIFY(tab.findChild<EmptyCard *>()->isVisibleTo(&tab));
    // It names the refresh command's own keys.
    QCOMPARE(tab.findChild<EmptyCard *>()->text(),
             u"Kayıt ilk yenilemede başlar. Sıraları yenile (Ctrl+R), yarın tekrar bak."_s);

    store.mutableData().top10 = QMap<QString, QList<Top10Snap>>{
        {u"sleep|us"_s, {snap(8, {1}), snap(0, {2, 1})}}, {u"calm|gb"_s, {snap(0, {3})}}};
    store.save();
    QCOMPARE(tab.keys(), QStringList{u"sleep"_s});
    QVERIFY(!tab.findChild<EmptyCard *>()->isVisibleTo(&tab));
    QCOMPARE(tab.risers(), (QList<Riser>{{u"sleep"_s, u"App 2"_s, 1}}));
    QVERIFY(!tab.findChild<QWidget *>(u"historyCard"_s)->isVisibleTo(&tab));
    tab.setTerm(u"sleep"_s);
    QVERIFY(tab.findChild<QWidget *>(u"historyCard"_s)->isVisibleTo(&tab));
    QTRY_COMPARE(tab.findChildren<ClampedLabel *>(u"entryLabel"_s).size(), 2);
}

QTEST_MAIN(TestTop10HistoryTab)
#include "tst_top10_history_tab.moc"
