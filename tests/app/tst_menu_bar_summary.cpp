#include "app/menu_bar_summary.h"
#include "core/l10n.h"
#include "core/relative_time.h"
#include "core/store.h"
#include "support/fake_clock.h"
#include "support/store_fixture.h"
#include "support/tracker_fixture.h"
#include "ui/change_badge.h"
#include "ui/clamped_label.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {

// A keyword whose last two points hold these ranks (absent: not in the top 200).
TrackedKeyword moved(qint64 appId, const QString &term, std::optional<qint64> before,
                     std::optional<qint64> after, const QString &country = QStringLiteral("us"))
{
    TrackedKeyword keyword = trackedKeyword(appId, term, country);
    const Date today = Date::now();
    keyword.history = {RankPoint{Date{today.seconds - 86400}, before}, RankPoint{today, after}};
    return keyword;
}

QStringList terms(const QList<TrackedKeyword> &keywords)
{
    QStringList out;
    for (const TrackedKeyword &keyword : keywords)
        out << keyword.term;
    return out;
}

} // namespace

class TestMenuBarSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movers_data();
    void movers();
    void rowsNameAppAndCountry();
    void noMoversSaysSo();
    void refreshButtonFollowsTheStore();
    void lastCheckOnlyAfterARefresh();
    void lastCheckIsWrittenWhenShown();
    void buttonsAsk();

private:
    StoreFixture m_fixture;
};

void TestMenuBarSummary::movers_data()
{
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("none") << QList<TrackedKeyword>{} << QStringList{};
    TrackedKeyword single = trackedKeyword(1, QStringLiteral("tek"), QStringLiteral("us"));
    single.history = {RankPoint{Date::now(), 4}};
    QTest::newRow("into or out of the top 200, unmoved, one point")
        << QList<TrackedKeyword>{moved(1, QStringLiteral("girdi"), std::nullopt, 40),
                                 moved(1, QStringLiteral("çıktı"), 40, std::nullopt),
                                 moved(1, QStringLiteral("aynı"), 7, 7), single}
        << QStringList{};
    QList<TrackedKeyword> eleven;
    QStringList topEight;
    // Magnitudes 1 to 11, rises and falls mixed, in stored order.
    for (int size = 1; size <= 11; ++size) {
        const qint64 before = 50;
        const qint64 after = size % 2 ? before - size : before + size;
        eleven << moved(1, QStringLiteral("k%1").arg(size), before, after);
    }
    for (int size = 11; size >= 4; --size)
        topEight << QStringLiteral("k%1").arg(size);
    QTest::newRow("eleven movers") << eleven << topEight;
    QTest::newRow("a rise and a fall of five keep their order")
        << QList<TrackedKeyword>{moved(1, QStringLiteral("küçük"), 10, 9),
                                 moved(1, QStringLiteral("düştü"), 10, 15),
                                 moved(2, QStringLiteral("çıktı"), 20, 15)}
        << QStringList{QStringLiteral("düştü"), QStringLiteral("çıktı"), QStringLiteral("küçük")};
}

void TestMenuBarSummary::movers()
{
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(QStringList, expected);
    QCOMPARE(terms(MenuBarSummary::movers(keywords)), expected);

    // The popup shows the same rows, in the same order.
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Kelime Avcısı")), trackedApp(2, QStringLiteral("Rakip"))};
    data.keywords = keywords;
    QVERIFY(m_fixture.start(data, 1));
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    MenuBarSummary summary(m_fixture.store(), tracker.tracker.refresher());
    QStringList shown;
    for (const ClampedLabel *label : summary.findChildren<ClampedLabel *>(QStringLiteral("termLabel")))
        shown << label->text();
    QCOMPARE(shown, expected);
    QCOMPARE(summary.findChild<QLabel *>(QStringLiteral("noMoversLabel"))->isHidden(), !expected.isEmpty());
}

void TestMenuBarSummary::rowsNameAppAndCountry()
{
    AppData data;
    data.apps = {trackedApp(1, QStringLiteral("Kelime Avcısı")), trackedApp(2, QStringLiteral("Rakip"))};
    // The second app is not the selected one; the third id is tracked by nobody.
    data.keywords = {moved(2, QStringLiteral("hava durumu"), 12, 7, QStringLiteral("tr")),
                     moved(99, QStringLiteral("yetim"), 30, 31)};
    QVERIFY(m_fixture.start(data, 1));
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    MenuBarSummary summary(m_fixture.store(), tracker.tracker.refresher());
    const auto apps = summary.findChildren<ClampedLabel *>(QStringLiteral("appLabel"));
    QCOMPARE(apps.size(), 2);
    QCOMPARE(apps[0]->text(), QStringLiteral("Rakip · TR"));
    QCOMPARE(apps[1]->text(), QStringLiteral("99 · US"));
    const auto ranks = summary.findChildren<QLabel *>(QStringLiteral("rankLabel"));
    QCOMPARE(ranks[0]->text(), QStringLiteral("#7"));
    QCOMPARE(summary.findChildren<ChangeBadge *>()[0]->change(), std::optional<qint64>(5));
    QCOMPARE(summary.width(), MenuBarSummary::summaryWidth);
}

void TestMenuBarSummary::noMoversSaysSo()
{
    QVERIFY(m_fixture.start(AppData{}));
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    MenuBarSummary summary(m_fixture.store(), tracker.tracker.refresher());
    QCOMPARE(summary.findChild<QLabel *>(QStringLiteral("noMoversLabel"))->text(), tx("Bugün değişim yok."));
    QVERIFY(!summary.findChild<QLabel *>(QStringLiteral("noMoversLabel"))->isHidden());
    // Rows appear once the data changes.
    m_fixture.store().mutableData().keywords = {moved(1, QStringLiteral("yeni"), 9, 3)};
    m_fixture.store().save();
    QVERIFY(summary.findChild<QLabel *>(QStringLiteral("noMoversLabel"))->isHidden());
    QCOMPARE(summary.findChildren<ClampedLabel *>(QStringLiteral("termLabel")).size(), 1);
}

void TestMenuBarSummary::refreshButtonFollowsTheStore()
{
    QVERIFY(m_fixture.start(AppData{}));
    Store &store = m_fixture.store();
    TrackerFixture tracker(store, m_fixture.net());
    MenuBarSummary summary(store, tracker.tracker.refresher());
    auto *refresh = summary.findChild<QPushButton *>(QStringLiteral("refreshButton"));
    QCOMPARE(refresh->text(), tx("Yenile"));
    QVERIFY(refresh->isEnabled());

    store.setRefreshing(true);
    store.setProgress(QStringLiteral("3/10"));
    QCOMPARE(refresh->text(), fill(tx("Yenileniyor: %@"), QStringLiteral("3/10")));
    QVERIFY(!refresh->isEnabled());
    store.setProgress(QStringLiteral("4/10"));
    QCOMPARE(refresh->text(), fill(tx("Yenileniyor: %@"), QStringLiteral("4/10")));

    store.setProgress(QString());
    store.setRefreshing(false);
    QCOMPARE(refresh->text(), tx("Yenile"));
    QVERIFY(refresh->isEnabled());
}

void TestMenuBarSummary::lastCheckOnlyAfterARefresh()
{
    QVERIFY(m_fixture.start(AppData{}));
    Store &store = m_fixture.store();
    TrackerFixture tracker(store, m_fixture.net());
    MenuBarSummary summary(store, tracker.tracker.refresher());
    auto *lastCheck = summary.findChild<QLabel *>(QStringLiteral("lastCheckLabel"));
    QVERIFY(lastCheck->isHidden());

    store.mutableData().lastRefresh = Date::fromDateTime(store.now().addSecs(-2 * 3600));
    store.save();
    QVERIFY(!lastCheck->isHidden());
    QVERIFY(lastCheck->text().startsWith(fill(tx("Son kontrol: %@"), QString())));
    QVERIFY(lastCheck->text().contains(QLatin1Char('2')));
}

void TestMenuBarSummary::lastCheckIsWrittenWhenShown()
{
    QVERIFY(m_fixture.start(AppData{}));
    Store &store = m_fixture.store();
    const QDateTime checked(QDate(2024, 6, 10), QTime(9, 0), QTimeZone::utc());
    auto clock = std::make_unique<FakeClock>(checked.addSecs(2 * 3600));
    FakeClock *now = clock.get();
    store.setClock(std::move(clock));
    store.mutableData().lastRefresh = Date::fromDateTime(checked);
    store.save();
    TrackerFixture tracker(store, m_fixture.net());
    MenuBarSummary summary(store, tracker.tracker.refresher());
    auto *lastCheck = summary.findChild<QLabel *>(QStringLiteral("lastCheckLabel"));
    const auto expected = [&] {
        return fill(tx("Son kontrol: %@"),
                    relativeTime(Date::fromDateTime(checked).toDateTime(), now->now()));
    };
    summary.show();
    QCOMPARE(lastCheck->text(), expected());

    // Opened again days later with nothing changed in the store: it says how long ago it is now.
    summary.hide();
    now->set(checked.addDays(3));
    QVERIFY(lastCheck->text() != expected());
    summary.show();
    QCOMPARE(lastCheck->text(), expected());
}

void TestMenuBarSummary::buttonsAsk()
{
    QVERIFY(m_fixture.start(AppData{}));
    TrackerFixture tracker(m_fixture.store(), m_fixture.net());
    MenuBarSummary summary(m_fixture.store(), tracker.tracker.refresher());
    QSignalSpy open(&summary, &MenuBarSummary::openMainWindowRequested);
    QSignalSpy settings(&summary, &MenuBarSummary::settingsRequested);
    QSignalSpy quit(&summary, &MenuBarSummary::quitRequested);
    summary.findChild<QPushButton *>(QStringLiteral("openButton"))->click();
    summary.findChild<QAbstractButton *>(QStringLiteral("settingsButton"))->click();
    summary.findChild<QPushButton *>(QStringLiteral("quitButton"))->click();
    QCOMPARE(open.size(), 1);
    QCOMPARE(settings.size(), 1);
    QCOMPARE(quit.size(), 1);
}

QTEST_MAIN(TestMenuBarSummary)
#include "tst_menu_bar_summary.moc"
