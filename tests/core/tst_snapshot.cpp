/*
 * Pins down the demo data: its rank curves, its records, the store entry of the demo app and the
 * place of its icon. The data is generated for a fixed noon, so that ranks and dates can be
 * compared with literal values. demoCurves() runs once for each row of demoCurves_data(), while
 * the other tests ask Snapshot directly. The lookup test goes through StoreAPI with a fake server
 * behind it, to show that demo mode sends no request.
 */
#include "core/snapshot.h"
#include "core/store_api.h"
#include "support/coro.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestSnapshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void demoCurves_data();
    void demoCurves();
    void demoDataRecords();
    void demoDataRepeatsItsRanks();
    void demoStoreApp();
    void lookupAnswersWithoutTheNetwork();
    void demoIconStaysInThePrivateCache();
};

namespace {

constexpr qint64 own = Snapshot::demoAppId;
constexpr qint64 rival1 = Snapshot::demoRival1Id;
constexpr qint64 rival2 = Snapshot::demoRival2Id;
const QDateTime noon(QDate(2026, 12, 15), QTime(12, 0));

// Steps back on the calendar date and only then takes the start of the day in local time, so a
// clock change in between cannot shift the result. With noon on 15 December, daysBefore(9) is the
// midnight that begins 6 December.
Date daysBefore(int days)
{
    return Date::fromDateTime(noon.date().addDays(-days).startOfDay());
}

} // namespace

void TestSnapshot::demoCurves_data()
{
    // The row is an index into the demo keywords, so the order of the keywords is part of what
    // these values check.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<qint64>("rank");
    // The first keyword's five oldest and three newest days, and the ends of other rows.
    QTest::newRow("focus timer, 29 days ago") << 0 << 29 << qint64(38);
    QTest::newRow("focus timer, 28") << 0 << 28 << qint64(36);
    QTest::newRow("focus timer, 27") << 0 << 27 << qint64(37);
    QTest::newRow("focus timer, 26") << 0 << 26 << qint64(37);
    QTest::newRow("focus timer, 25") << 0 << 25 << qint64(37);
    QTest::newRow("focus timer, 2") << 0 << 2 << qint64(9);
    QTest::newRow("focus timer, 1") << 0 << 1 << qint64(8);
    QTest::newRow("focus timer, today") << 0 << 0 << qint64(9);
    // The generator runs on through the rows: the second row starts away from its table value.
    QTest::newRow("pomodoro, 28") << 1 << 28 << qint64(64);
    QTest::newRow("pomodoro, today") << 1 << 0 << qint64(23);
    QTest::newRow("white noise, today") << 12 << 0 << qint64(140);
    QTest::newRow("brand, 29 days ago") << 13 << 29 << qint64(1);
    QTest::newRow("brand, 1") << 13 << 1 << qint64(1);
}

void TestSnapshot::demoCurves()
{
    QFETCH(int, row);
    QFETCH(int, daysAgo);
    QFETCH(qint64, rank);
    // Generated anew for each row from the same noon; the expected ranks hold only if this gives
    // the same curve each time.
    const AppData data = Snapshot::demoData(noon);
    const QList<RankPoint> history = data.keywords.at(row).history;
    QCOMPARE(history.size(), 30);
    // The history runs from the oldest day to today: 29 days ago is index 0, 28 days ago is index
    // 1, and today is index 29.
    const RankPoint point = history.at(29 - daysAgo);
    QCOMPARE(point.date, daysBefore(daysAgo));
    QCOMPARE(point.rank, std::optional<qint64>(rank));
}

void TestSnapshot::demoDataRecords()
{
    const AppData data = Snapshot::demoData(noon);

    QCOMPARE(data.apps.size(), 3);
    QCOMPARE(data.apps[0].id, own);
    QCOMPARE(data.apps[1].id, rival1);
    QCOMPARE(data.apps[2].id, rival2);
    // Only the demo app has an icon; the first rival's stays unset, which is not the same as an
    // empty string.
    QCOMPARE(data.apps[0].iconURL, std::optional<QString>(Snapshot::demoIconURL()));
    QCOMPARE(data.apps[1].iconURL, std::nullopt);
    for (const TrackedApp &app : data.apps) {
        QCOMPARE(app.platform, Platform::iphone);
        QVERIFY(app.seller && !app.seller->isEmpty());
    }

    QCOMPARE(data.keywords.size(), 14);
    const QStringList terms{QStringLiteral("focus timer"), QStringLiteral("pomodoro"),
                            QStringLiteral("deep work"), QStringLiteral("study timer")};
    for (int i = 0; i < terms.size(); ++i)
        QCOMPARE(data.keywords[i].term, terms[i]);
    // Taken from the app's name instead of a literal, so the brand keyword has to follow when the
    // demo app is renamed.
    QCOMPARE(data.keywords[13].term, data.apps[0].name.section(u' ', 0, 0).toLower());
    QCOMPARE(data.keywords[13].tags, std::optional<QStringList>(QStringList{QStringLiteral("brand")}));
    QCOMPARE(data.keywords[5].tags, std::optional<QStringList>(QStringList{QStringLiteral("long tail")}));
    for (const TrackedKeyword &keyword : data.keywords) {
        QCOMPARE(keyword.appId, own);
        QCOMPARE(keyword.country, QStringLiteral("us"));
    }
    QCOMPARE(data.keywords[1].popularity, std::optional<qint64>(81));
    QCOMPARE(data.keywords[1].difficulty, std::optional<qint64>(78));
    // A rival without a rank in a row has no entry; a row without either has an empty map.
    using Rivals = QMap<qint64, qint64>;
    // The alias also keeps the comma inside QMap's type out of the macro, which would read it as
    // the start of another argument.
    QCOMPARE(data.keywords[0].rivalRanks, std::optional<Rivals>(Rivals{{rival1, 6}, {rival2, 14}}));
    QCOMPARE(data.keywords[2].rivalRanks, std::optional<Rivals>(Rivals{{rival1, 8}}));
    QCOMPARE(data.keywords[5].rivalRanks, std::optional<Rivals>(Rivals{{rival2, 52}}));
    QCOMPARE(data.keywords[12].rivalRanks, std::optional<Rivals>(Rivals()));

    // 1500 seconds are 25 minutes, so the last refresh lies at 11:35 on the same day.
    QCOMPARE(data.lastRefresh, Date::fromDateTime(noon.addSecs(-1500)));
    QVERIFY(data.snapshots);
    // value() gives an empty list when the app has no entry, so the size is checked before the
    // list is indexed.
    const QList<MetaSnapshot> snapshots = data.snapshots->value(own);
    QCOMPARE(snapshots.size(), 2);
    QCOMPARE(snapshots[0].date, daysBefore(9));
    QCOMPARE(snapshots[0].version, std::optional<QString>(QStringLiteral("1.0")));
    QCOMPARE(snapshots[0].ratingCount, std::optional<qint64>(212));
    // The two snapshots must differ in name, so that the history holds a change of name; the later
    // one carries the current name.
    QVERIFY(snapshots[0].name != data.apps[0].name);
    QCOMPARE(snapshots[1].date, daysBefore(2));
    QCOMPARE(snapshots[1].name, data.apps[0].name);
    QCOMPARE(snapshots[1].releaseNotes,
             std::optional<QString>(QStringLiteral("Study sessions and new themes.")));
    QCOMPARE(snapshots[1].rating, std::optional<double>(4.7));
    QCOMPARE(snapshots[1].description, std::nullopt);
    // The outer parentheses are needed: without them the comma in the map's type would split the
    // macro's arguments.
    QCOMPARE(data.marks, (std::optional<QMap<qint64, QList<Date>>>({{own, {daysBefore(9)}}})));
    QVERIFY(data.weekly);
    QCOMPARE(data.weekly->size(), 1);
    QCOMPARE(data.weekly->first().date, daysBefore(1));
    QVERIFY(data.weekly->first().text.contains(QStringLiteral("#9")));
    // These optional parts are left unset, not set to empty containers.
    QCOMPARE(data.charts, std::nullopt);
    QCOMPARE(data.lastReviewIds, std::nullopt);
    QCOMPARE(data.top10, std::nullopt);
}

void TestSnapshot::demoDataRepeatsItsRanks()
{
    const AppData first = Snapshot::demoData(noon);
    const AppData second = Snapshot::demoData(noon);
    for (int i = 0; i < first.keywords.size(); ++i) {
        QCOMPARE(second.keywords[i].history, first.keywords[i].history);
        // The ranks repeat but the ids are new with each call, so two sets of demo data cannot be
        // compared as a whole.
        QVERIFY(second.keywords[i].id != first.keywords[i].id);
    }
}

void TestSnapshot::demoStoreApp()
{
    // The moment is in UTC so that the release date below, three days earlier at the same time,
    // does not depend on the machine's time zone.
    const QDateTime at(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC);
    const std::optional<StoreApp> app = Snapshot::demoStoreApp(own, at);
    QVERIFY(app);
    QCOMPARE(app->trackId, own);
    QCOMPARE(app->artworkUrl100, std::optional<QString>(Snapshot::demoIconURL()));
    QCOMPARE(app->userRatingCount, std::optional<qint64>(1284));
    QCOMPARE(app->averageUserRating, std::optional<double>(4.7));
    QCOMPARE(app->price, std::optional<double>(0));
    QCOMPARE(app->artistId, std::nullopt);
    QCOMPARE(app->primaryGenreId, std::optional<qint64>(6007));
    QCOMPARE(app->currentVersionReleaseDate, std::optional<QString>(QStringLiteral("2026-12-12T09:30:00Z")));
    QCOMPARE(app->formattedPrice, std::optional<QString>(QStringLiteral("Free")));
    QCOMPARE(app->fileSizeBytes, std::optional<QString>(QStringLiteral("48000000")));
    QVERIFY(app->screenshotUrls);
    QCOMPARE(app->screenshotUrls->size(), 8);
    // The last address ends in 8 for a list of eight, which checks the order as well as the count.
    QVERIFY(app->screenshotUrls->last().endsWith(QStringLiteral("/shot8.png")));
    QCOMPARE(app->ipadScreenshotUrls, std::nullopt);
    QVERIFY(app->description && app->description->contains(QStringLiteral("\n\nFeatures:\n•")));
    QCOMPARE(app->description->count(u'•'), 4);

    // Neither a rival nor an unknown id has a store entry; only the demo app does.
    QCOMPARE(Snapshot::demoStoreApp(rival1), std::nullopt);
    QCOMPARE(Snapshot::demoStoreApp(12345), std::nullopt);
}

void TestSnapshot::lookupAnswersWithoutTheNetwork()
{
    FakeServices services;
    FakeHttpServer &server = services.server();

    // Demo mode belongs to the client, so it must be on before the lookups start.
    services.client().setDemo(true);
    // The keywords are for "us", but this asks for "de": the demo app is found there as well.
    const auto demo = QCoro::waitFor(settle(StoreAPI::lookup(services.client(), own, QStringLiteral("de"))));
    const auto rival =
        QCoro::waitFor(settle(StoreAPI::lookup(services.client(), rival1, QStringLiteral("us"))));

    QVERIFY(!demo.error && !rival.error);
    QVERIFY(demo.value && *demo.value);
    QCOMPARE((*demo.value)->trackName, Snapshot::demoStoreApp(own)->trackName);
    // The outer optional tells that the lookup answered, the inner one whether it found an app.
    // For the rival the answer arrives and holds nothing.
    QVERIFY(rival.value && !*rival.value);
    QVERIFY(server.requests().isEmpty());
}

void TestSnapshot::demoIconStaysInThePrivateCache()
{
    // Must come before the first question about the icon, so that its path lies under the
    // temporary home.
    TempHome home;
    const QUrl url(Snapshot::demoIconURL());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), Snapshot::demoIconPath());
    QCOMPARE(QFileInfo(url.toLocalFile()).fileName(), QStringLiteral("zarvel-demo-icon.png"));
    // Under the user's own cache folder (XDG_CACHE_HOME), not in the shared temporary folder.
    QVERIFY(url.toLocalFile().startsWith(home.path() + QStringLiteral("/.cache/")));
}

QTEST_GUILESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
