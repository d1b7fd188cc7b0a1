/*
 * Checks the history of listing changes, built by comparing each snapshot with the one before it.
 * entries() is tested directly on snapshot lists. The page tests then run the tab on a store with
 * two snapshots, with one, and with no app selected, and look at the app picker, the change cards,
 * the empty card and the footnote.
 */
#include "listing/diff_text.h"
#include "listing/meta_history_tab.h"
#include "support/store_fixture.h"
#include "ui/card.h"
#include "ui/empty_card.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace Zarvel;
using namespace Qt::StringLiterals;

class TestMetaHistoryTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesNewestFirst();
    void pageShowsChanges();
    void singleSnapshot();
    void nothingPicked();
};

namespace {
MetaSnapshot snap(double day, const QString &name)
{
    MetaSnapshot s;
    s.date = Date{day * 86400};
    s.name = name;
    return s;
}
} // namespace

void TestMetaHistoryTab::entriesNewestFirst()
{
    // Day 2 differs from day 1 only in the rating, which gives no entry. Day 3 brings a price and
    // day 4 a new name at the same price, so two entries remain, the later one first.
    MetaSnapshot rated = snap(2, u"A"_s);
    rated.rating = 4.5;
    MetaSnapshot priced = snap(3, u"A"_s);
    priced.price = u"$1"_s;
    MetaSnapshot renamed = snap(4, u"B"_s);
    renamed.price = u"$1"_s;
    const QList<MetaHistoryTab::Entry> entries =
        MetaHistoryTab::entries({snap(1, u"A"_s), rated, priced, renamed});
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].date, renamed.date);
    QCOMPARE(entries[0].changes.first().label, u"Ad"_s);
    QCOMPARE(entries[1].changes.first().label, u"Fiyat"_s);
    // A lone snapshot has no earlier one to compare with.
    QVERIFY(MetaHistoryTab::entries({snap(1, u"A"_s)}).isEmpty());
}

void TestMetaHistoryTab::pageShowsChanges()
{
    // The line endings differ between the two descriptions, but only "b" goes and "d" comes, so
    // one removed and one added row are expected below.
    MetaSnapshot before = snap(1, u"A"_s);
    before.description = u"a\r\nb\r\nc"_s;
    MetaSnapshot after = snap(2, u"A"_s);
    after.description = u"a\nc\nd"_s;
    after.version = u"2.0"_s;
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s), trackedApp(2, u"Rival"_s)};
    data.snapshots.emplace();
    (*data.snapshots)[1] = {before, after};
    StoreFixture fixture;
    // The second argument selects app 1, and the tab starts on that app.
    QVERIFY(fixture.start(data, 1));
    MetaHistoryTab tab(fixture.store());
    tab.show();
    QCOMPARE(tab.appId(), std::optional<qint64>(1));
    QCOMPARE(tab.findChild<QComboBox *>(u"appPicker"_s)->currentText(), u"Focus"_s);
    // Two snapshots make one pair, so the version and the description share a single card.
    QCOMPARE(tab.findChildren<Card *>(u"entryCard"_s).size(), 1);
    // The version went from absent to present: an empty struck-through side.
    QCOMPARE(tab.findChild<QLabel *>(u"oldValueLabel"_s)->text(), QString());
    QCOMPARE(tab.findChild<QLabel *>(u"newValueLabel"_s)->text(), u"2.0"_s);
    QCOMPARE(tab.findChildren<QWidget *>(u"removedRow"_s).size(), 1);
    QCOMPARE(tab.findChildren<QWidget *>(u"addedRow"_s).size(), 1);
    QCOMPARE(tab.findChild<QLabel *>(u"footnoteLabel"_s)->text(),
             u"Kayıtlı gün: 2. Apple alt başlığı paylaşmadığı için alt başlık izlenemiyor."_s);

    // A new selection does not move the pick.
    fixture.store().setSelectedAppId(2);
    QCOMPARE(tab.appId(), std::optional<qint64>(1));
    auto *picker = tab.findChild<QComboBox *>(u"appPicker"_s);
    picker->setCurrentIndex(1);
    // QComboBox emits activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the test sends the signal itself.
    Q_EMIT picker->activated(1);
    QCOMPARE(tab.appId(), std::optional<qint64>(2));
    // The second app has no snapshots, so the empty card appears and the footnote with its day
    // count is hidden.
    QVERIFY(tab.findChild<EmptyCard *>(u"emptyCard"_s));
    QVERIFY(!tab.findChild<QLabel *>(u"footnoteLabel"_s)->isVisible());
}

void TestMetaHistoryTab::singleSnapshot()
{
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    data.snapshots.emplace();
    (*data.snapshots)[1] = {snap(1, u"A"_s)};
    StoreFixture fixture;
    QVERIFY(fixture.start(data, 1));
    MetaHistoryTab tab(fixture.store());
    tab.show();
    // One snapshot is not enough for a change, but its date is shown as the first record and the
    // footnote counts one day.
    QVERIFY(tab.findChild<EmptyCard *>(u"emptyCard"_s)->text().startsWith(u"İlk kayıt: "_s));
    QCOMPARE(tab.findChild<QLabel *>(u"footnoteLabel"_s)->text(),
             u"Kayıtlı gün: 1. Apple alt başlığı paylaşmadığı için alt başlık izlenemiyor."_s);
}

void TestMetaHistoryTab::nothingPicked()
{
    AppData data;
    data.apps = {trackedApp(1, u"Focus"_s)};
    StoreFixture fixture;
    // Started without an app id, so nothing is selected. The picker stays at -1 although one app
    // is listed.
    QVERIFY(fixture.start(data));
    MetaHistoryTab tab(fixture.store());
    tab.show();
    QCOMPARE(tab.findChild<QComboBox *>(u"appPicker"_s)->currentIndex(), -1);
    QCOMPARE(tab.findChild<EmptyCard *>(u"emptyCard"_s)->text(),
             u"İlk kayıt bir sonraki yenilemede alınır."_s);
    QVERIFY(!tab.findChild<QLabel *>(u"footnoteLabel"_s)->isVisible());
}

QTEST_MAIN(TestMetaHistoryTab)
#include "tst_meta_history_tab.moc"
