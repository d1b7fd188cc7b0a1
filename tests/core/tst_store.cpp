/*
 * Runs Store against real files in a temporary home: loading, saving, setting files aside,
 * reloading after another process wrote, and moving between the local file and the iCloud one. A
 * test makes its TempHome first, then prepares the files, and only then creates the Store, which
 * takes its data from the file when it starts. Changes go through mutableData() and save(); the
 * write may still be in flight until flush() returns. Helpers play the other process and set
 * modification dates, because reloadIfChanged() goes by the file's date.
 */
#include "core/data_file.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "core/store.h"
#include "support/data_fixture.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <limits>
#include <utility>

using namespace Zarvel;
using Zarvel::Test::trackedKeyword;
using namespace Qt::StringLiterals;

namespace {
// When another process writes the data file, beside a save of ours.
enum class OutsideWrite { none, beforeOurSave, afterOurSave };
} // namespace

// These let the types travel through the test's data columns and signal arguments. The macro
// specialises a Qt template, so it has to stand outside every namespace.
Q_DECLARE_METATYPE(Zarvel::AppData)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(OutsideWrite)

class TestStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLaunch();
    void startsFromTheFile();
    // QTest finds the rows of a test by name: the slot called like the test with _data added.
    // Renaming one without the other cuts the test off from its rows.
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void setAsideNeverReplacesAnEarlierFile();
    void dataWithoutJsonFormIsNotWritten();
    void failedSaveIsReportedAndRetried();
    void unsavedChangesOutliveAnotherProcessesWrite_data();
    void unsavedChangesOutliveAnotherProcessesWrite();
    void quittingLeavesTheNewestDataOnDisk();
    void ownSaveInFlightIsNotReloaded();
    void loadsInTheBackground();
    void changesWhileLoadingWaitForTheFile_data();
    void changesWhileLoadingWaitForTheFile();
    void unreadableFileLoadedInTheBackgroundIsSetAside();
    void goingAwayWhileLoadingLeavesTheFile();
    void reloadsAfterAnotherProcessWrote_data();
    void reloadsAfterAnotherProcessWrote();
    void noReloadWhileRefreshing();
    void unreadableRewriteIsNotReloaded();
    void switchOnICloud_data();
    void switchOnICloud();
    void switchOnWithoutICloudDrive();
    void switchOnWhenAlreadyOn();
    void switchOff();
    void iCloudDriveGoneWhileOn();
    void derivedLists();
    void selectedAppAndAppName();

private:
    Test::FakeServices m_services;
};

namespace {

using Ids = QList<qint64>;

// Makes one app for each id, in the order given: dataWith({5, 6}, 1000) holds "App 5" and "App 6"
// and was last refreshed at 1000. The same arguments give equal data, so tests compare whole
// AppData values instead of single fields.
AppData dataWith(const Ids &ids, std::optional<double> lastRefresh = std::nullopt)
{
    AppData data;
    for (qint64 id : ids)
        data.apps.append(
            {id, QStringLiteral("App %1").arg(id), std::nullopt, Platform::iphone, std::nullopt});
    if (lastRefresh)
        data.lastRefresh = Date{*lastRefresh};
    return data;
}

TrackedKeyword keyword(qint64 appId, const char *term, const char *country,
                       std::optional<QStringList> tags = std::nullopt)
{
    return trackedKeyword(appId, QString::fromUtf8(term), QString::fromUtf8(country), std::move(tags));
}

// Mirrors the store's choice of a selection after loading: the first app in the file's order, or
// none when there are no apps.
std::optional<qint64> firstAppId(const AppData &data)
{
    return data.apps.isEmpty() ? std::nullopt : std::optional<qint64>(data.apps.first().id);
}

// Asked for at each call and not kept, since every test has a home of its own.
QString localFile()
{
    return Paths::localDataDir() + QStringLiteral("/data.json");
}

QString iCloudFile()
{
    return Paths::iCloudDataDir() + QStringLiteral("/data.json");
}

// An existing root folder is all that the store needs to take iCloud Drive as present.
void makeICloudDrive()
{
    QDir().mkpath(Paths::iCloudRoot());
}

// Writes as another process would; a set modification date keeps the test free of clock granularity.
void writeFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed check here leaves only this helper: the test is marked as failed, but its caller
    // runs on. The macro's bare return is also why the helper returns nothing.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The bytes must reach the file before its date is set, or the later write would move the date
    // on again.
    file.flush();
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

void writeData(const QString &path, const AppData &data, const QDateTime &modified = {})
{
    writeFile(path, DataFile::encode(data), modified);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one look alike here; tests that need the difference ask whether
    // the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Waits, without running the event loop, until the file holds `bytes`.
bool fileBecomes(const QString &path, const QByteArray &bytes)
{
    // Reads the file again and again for at most ten seconds; a file that is missing or half
    // written just does not match yet.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::yieldCurrentThread()) {
        if (readFile(path) == bytes)
            return true;
    }
    return false;
}

QStringList setAsideFiles(const QString &dataFile)
{
    // The time stamp in the names sorts as text, so the list runs from the oldest to the newest. A
    // missing folder gives an empty list.
    return QFileInfo(dataFile).dir().entryList({QStringLiteral("data.json.unreadable-*")}, QDir::Files,
                                               QDir::Name);
}

QDateTime later()
{
    // A minute ahead is clearly apart from the date of anything the store itself writes during the
    // test.
    return QDateTime::currentDateTime().addSecs(60);
}

// A file where the data folder belongs fails every save, also for root, which ignores a folder's
// permissions. The folder's files keep their dates while it is away.
void blockDataFolder()
{
    const QString folder = Paths::localDataDir();
    // The folder must exist already, so a test has to write its data file before it calls this.
    QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
    writeFile(folder, "not a folder");
}

void unblockDataFolder()
{
    const QString folder = Paths::localDataDir();
    // The file in the folder's place goes first, because the rename does not replace what already
    // has the name.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
}

void setPreference(Preferences &preferences, const QByteArray &json)
{
    writeFile(preferences.path(), json);
    // The file was written behind the back of the preferences, which have to take it in before a
    // store asks them.
    preferences.sync();
}

} // namespace

void TestStore::firstLaunch()
{
    Test::TempHome home;
    Store store(home.preferences());
    QCOMPARE(store.data(), AppData());
    QCOMPARE(store.selectedAppId(), std::nullopt);
    QCOMPARE(store.url(), localFile());
    QVERIFY(!QFile::exists(localFile()));
    // Asking for the path makes nothing; the first save makes the folder.
    QVERIFY(!QFileInfo::exists(Paths::localDataDir()));

    QSignalSpy changed(&store, &Store::changed);
    store.mutableData().apps = dataWith({1}).apps;
    store.save();
    store.flush();
    // The one signal comes from save(); a write that succeeds adds no second one.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(store.data()));

    // Its own write is not taken for another process's.
    store.mutableData().apps.append(dataWith({2}).apps);
    // The second app exists only in memory. A reload at this point would bring back the file's
    // single app, so two apps prove that there was none.
    store.reloadIfChanged();
    QCOMPARE(store.data().apps.size(), 2);
}

void TestStore::startsFromTheFile()
{
    Test::TempHome home;
    AppData data = dataWith({5, 6}, 1000);
    data.keywords = {keyword(5, "notes", "us")};
    writeData(localFile(), data);

    Store store(home.preferences());
    QCOMPARE(store.data(), data);
    QCOMPARE(store.selectedAppId(), 5);
    QCOMPARE(store.selectedApp()->name, QStringLiteral("App 5"));
}

void TestStore::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not JSON") << QByteArray(R"({"apps":[{"id":1,"na)");
    // This is sound JSON, so it parses, but the data cannot be built from it; it has to be treated
    // like broken text.
    QTest::newRow("a required key missing") << QByteArray(R"({"apps":[]})");
    // An empty file counts as unreadable, not as a first launch, although there is nothing in it
    // to lose.
    QTest::newRow("empty") << QByteArray("");
}

void TestStore::unreadableFileIsSetAside()
{
    QFETCH(QByteArray, content);
    Test::TempHome home;
    writeFile(localFile(), content);

    Store store(home.preferences());
    QCOMPARE(store.data(), AppData());
    QCOMPARE(store.selectedAppId(), std::nullopt);

    // Moved at once, so that the window can tell where it lies.
    const QStringList aside = setAsideFiles(localFile());
    QCOMPARE(aside.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^data\.json\.unreadable-\d{8}T\d{6}Z$)"))
                 .match(aside[0])
                 .hasMatch(),
             qPrintable(aside[0]));
    const QString kept = Paths::localDataDir() + u'/' + aside[0];
    QCOMPARE(readFile(kept), content);
    QVERIFY(!QFileInfo::exists(localFile()));
    QVERIFY(store.keptFile());
    QCOMPARE(store.keptFile()->why, DataStorage::KeptFile::Why::unreadable);
    QCOMPARE(store.keptFile()->path, kept);
    // It opened; what it holds is not the data.
    QCOMPARE(store.keptFile()->reason, QString());

    store.mutableData() = dataWith({1});
    store.save();
    store.flush();
    // The unreadable file has already been moved, so this save finds nothing in its way and must
    // not set a second file aside.
    QCOMPARE(setAsideFiles(localFile()), aside);
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(dataWith({1})));

    // Once set aside, later saves write as usual.
    store.save();
    store.flush();
    QCOMPARE(setAsideFiles(localFile()), aside);
}

void TestStore::setAsideNeverReplacesAnEarlierFile()
{
    Test::TempHome home;
    // Earlier set-aside files under every name this save could pick in the next few seconds.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList earlier;
    // Five names, from one second before now to three after, cover the moment at which the store
    // picks its own. Each file holds its name as content, so that a replaced one can be told
    // below.
    for (int second = -1; second <= 3; ++second) {
        const QString name = QStringLiteral("data.json.unreadable-") +
                             now.addSecs(second).toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        writeFile(Paths::localDataDir() + u'/' + name, name.toUtf8());
        earlier.append(name);
    }
    writeFile(localFile(), "{broken");

    Store store(home.preferences());
    store.save();
    store.flush();

    const QStringList aside = setAsideFiles(localFile());
    // Five earlier files and the one just set aside: a lower count would mean that one had been
    // replaced.
    QCOMPARE(aside.size(), earlier.size() + 1);
    for (const QString &name : aside) {
        const QByteArray content = readFile(Paths::localDataDir() + u'/' + name);
        QCOMPARE(content, earlier.contains(name) ? name.toUtf8() : QByteArray("{broken"));
    }
}

void TestStore::dataWithoutJsonFormIsNotWritten()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1}, 100));
    const QByteArray before = readFile(localFile());
    Store store(home.preferences());

    QSignalSpy changed(&store, &Store::changed);
    // JSON has no form for NaN, so encoding this data fails before anything could be written.
    store.mutableData().lastRefresh = Date{std::numeric_limits<double>::quiet_NaN()};
    store.save();
    // The signal for the changed data comes at once, before the outcome of the write is known.
    QCOMPARE(changed.count(), 1);
    store.flush();
    QCOMPARE(readFile(localFile()), before);
    // The failure is told once the write is done.
    QCOMPARE(changed.count(), 2);
    QVERIFY(store.saveFailed());
}

// A file where the data folder belongs fails the save for every user alike (root ignores a folder's
// permissions). The data stays in memory, the file on disk is untouched, and the next save succeeds.
void TestStore::failedSaveIsReportedAndRetried()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1}, 100));
    const QByteArray before = readFile(localFile());
    Store store(home.preferences());
    QVERIFY(!store.saveFailed());

    blockDataFolder();
    store.mutableData().apps.append(dataWith({2}).apps.first());
    store.save();
    store.flush();
    QVERIFY(store.saveFailed());
    QCOMPARE(store.data().apps.size(), 2);

    // The data file lies in the folder that was moved away, so it can be read only after the
    // folder is back.
    unblockDataFolder();
    QCOMPARE(readFile(localFile()), before);
    store.save();
    store.flush();
    QVERIFY(!store.saveFailed());
    const std::optional<AppData> saved = DataFile::read(localFile()).data;
    QVERIFY(saved);
    QCOMPARE(saved->apps.size(), 2);
}

// Data that did not reach the disk is never replaced by what another process wrote, and that process's
// file is never written over: it is set aside first. Only data already on disk gives way to a reload.
void TestStore::unsavedChangesOutliveAnotherProcessesWrite_data()
{
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<OutsideWrite>("outside");
    QTest::addColumn<AppData>("kept");
    QTest::addColumn<bool>("theirsAside");

    // Equals what the test holds in memory after it adds app 2 to the app 1 it loaded.
    const AppData ours = dataWith({1, 2});
    QTest::newRow("save failed, nobody else wrote: written on activation")
        << true << OutsideWrite::none << ours << false;
    QTest::newRow("save failed, another process wrote after it")
        << true << OutsideWrite::afterOurSave << ours << true;
    // Here two things come together: the file has changed since it was loaded, and our save does
    // not get through. Both versions must survive.
    QTest::newRow("save failed, another process wrote before it")
        << true << OutsideWrite::beforeOurSave << ours << true;
    QTest::newRow("saved over another process's file")
        << false << OutsideWrite::beforeOurSave << ours << true;
    // The only row in which our data gives way: it is safely on disk before the other process
    // writes, so nothing unsaved is lost.
    QTest::newRow("saved, another process wrote after it: reloaded")
        << false << OutsideWrite::afterOurSave << dataWith({7}, 5000) << false;
}

void TestStore::unsavedChangesOutliveAnotherProcessesWrite()
{
    QFETCH(bool, saveFails);
    QFETCH(OutsideWrite, outside);
    QFETCH(AppData, kept);
    QFETCH(bool, theirsAside);
    Test::TempHome home;
    // Dated a minute back so that three dates stay apart even on a coarse clock: the loaded file,
    // our own save, and the other process's write a minute ahead.
    writeData(localFile(), dataWith({1}), QDateTime::currentDateTime().addSecs(-60));
    Store store(home.preferences());
    const AppData theirs = dataWith({7}, 5000);

    // Has to come before the folder is blocked, as the path would no longer lead to a file. For
    // the same reason the later write waits until the folder is back.
    if (outside == OutsideWrite::beforeOurSave)
        writeData(localFile(), theirs, later());
    if (saveFails)
        blockDataFolder();
    store.mutableData().apps.append(dataWith({2}).apps);
    store.save();
    store.flush();
    QCOMPARE(store.saveFailed(), saveFails);
    if (saveFails)
        unblockDataFolder();
    if (outside == OutsideWrite::afterOurSave)
        writeData(localFile(), theirs, later());

    // The window comes forward.
    store.reloadIfChanged();
    // Coming forward can itself start a save when an earlier one failed, so its outcome is awaited
    // before the checks.
    store.flush();
    QCOMPARE(store.data(), kept);
    QVERIFY(!store.saveFailed());
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(kept));
    const QStringList aside = setAsideFiles(localFile());
    QCOMPARE(aside.size(), theirsAside ? 1 : 0);
    QCOMPARE(store.keptFile().has_value(), theirsAside);
    if (theirsAside) {
        const QString path = Paths::localDataDir() + u'/' + aside[0];
        QCOMPARE(DataFile::read(path).data, std::optional<AppData>(theirs));
        QCOMPARE(store.keptFile()->why, DataStorage::KeptFile::Why::changedElsewhere);
        QCOMPARE(store.keptFile()->path, path);
    }
}

void TestStore::quittingLeavesTheNewestDataOnDisk()
{
    Test::TempHome home;
    {
        // Nothing calls flush() here: leaving the block destroys the store, which must finish its
        // writes first. Five saves in quick succession also show that an older one cannot land
        // last.
        Store store(home.preferences());
        for (qint64 id = 1; id <= 5; ++id) {
            store.mutableData().apps.append(dataWith({id}).apps);
            store.save();
        }
    }
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(dataWith({1, 2, 3, 4, 5})));
}

// Our own write can land before its outcome is taken on this thread: the file's new date is not another
// process's change, and a change made meanwhile must stay.
void TestStore::ownSaveInFlightIsNotReloaded()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1}), QDateTime::currentDateTime().addSecs(-60));
    Store store(home.preferences());
    store.mutableData().apps = dataWith({1, 2}).apps;
    store.save();
    // Waiting without the event loop is the point: the write is on disk, but the store has not yet
    // been able to take its outcome.
    QVERIFY(fileBecomes(localFile(), DataFile::encode(store.data())));

    store.mutableData().apps.append(dataWith({3}).apps);
    // App 3 is only in memory. If the store took its own write for a foreign one, the reload would
    // leave apps 1 and 2.
    store.reloadIfChanged();
    QCOMPARE(store.data(), dataWith({1, 2, 3}));
}

void TestStore::loadsInTheBackground()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1, 2}));
    Store store(home.preferences(), Store::Load::inBackground);
    QSignalSpy loaded(&store, &Store::loaded);
    QSignalSpy selected(&store, &Store::selectedAppChanged);
    QSignalSpy changed(&store, &Store::changed);
    QVERIFY(store.loading());
    QCOMPARE(std::as_const(store).data(), AppData());
    QCOMPARE(store.selectedAppId(), std::nullopt);
    // The load in progress is the newest read of the file.
    store.reloadIfChanged();

    // The result of the load arrives through the event loop, which wait() runs; until then the
    // store stays empty with no selection.
    QVERIFY(loaded.wait());
    QVERIFY(!store.loading());
    QCOMPARE(std::as_const(store).data(), dataWith({1, 2}));
    QCOMPARE(store.selectedAppId(), 1);
    // The selection goes straight from none to the first app, with one signal for it and one for
    // the data.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(changed.count(), 1);
}

// Nothing that changes or saves the data may act on the empty data of a load still running: the file's
// data would be lost.
void TestStore::changesWhileLoadingWaitForTheFile_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<AppData>("saved");
    // App 3 behind the file's own two shows that the change was made to the loaded data. Had it
    // been made to the empty data, the file would end up with app 3 alone.
    QTest::newRow("a change") << true << dataWith({1, 2, 3});
    QTest::newRow("a save alone") << false << dataWith({1, 2});
}

void TestStore::changesWhileLoadingWaitForTheFile()
{
    QFETCH(bool, change);
    QFETCH(AppData, saved);
    Test::TempHome home;
    writeData(localFile(), dataWith({1, 2}));
    Store store(home.preferences(), Store::Load::inBackground);
    QSignalSpy loaded(&store, &Store::loaded);
    if (change)
        store.mutableData().apps.append(dataWith({3}).apps);
    store.save();
    // No event loop has run since the store was made, so mutableData() or, in the other row,
    // save() itself must have waited for the load to end.
    QVERIFY(!store.loading());
    store.flush();
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(saved));
    // The views still hear of the data once it is in.
    QVERIFY(loaded.wait());
    QCOMPARE(store.selectedAppId(), 1);
}

void TestStore::unreadableFileLoadedInTheBackgroundIsSetAside()
{
    Test::TempHome home;
    writeFile(localFile(), "{ not json");
    Store store(home.preferences(), Store::Load::inBackground);
    QVERIFY(QSignalSpy(&store, &Store::loaded).wait());
    QCOMPARE(std::as_const(store).data(), AppData());

    store.mutableData() = dataWith({1});
    store.save();
    store.flush();
    QCOMPARE(setAsideFiles(localFile()).size(), 1);
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(dataWith({1})));
}

void TestStore::goingAwayWhileLoadingLeavesTheFile()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1, 2}));
    const QByteArray before = readFile(localFile());
    {
        // The store goes away at once, while its load may still be running.
        Store store(home.preferences(), Store::Load::inBackground);
    }
    // Delivers whatever the load may have left in the queue, which must neither reach the
    // destroyed store nor write to the file.
    QCoreApplication::processEvents();
    QCOMPARE(readFile(localFile()), before);
}

void TestStore::reloadsAfterAnotherProcessWrote_data()
{
    QTest::addColumn<Ids>("newApps");
    QTest::addColumn<std::optional<qint64>>("selection");
    QTest::newRow("selected app still there: kept") << Ids{1, 2, 3} << std::optional<qint64>(2);
    // The fallback is the first app in the file's order, not the lowest id: with {3, 1} it is 3.
    QTest::newRow("selected app gone: first app") << Ids{3, 1} << std::optional<qint64>(3);
    QTest::newRow("no app left: none") << Ids{} << std::optional<qint64>();
}

void TestStore::reloadsAfterAnotherProcessWrote()
{
    QFETCH(Ids, newApps);
    QFETCH(std::optional<qint64>, selection);
    Test::TempHome home;
    writeData(localFile(), dataWith({1, 2}));
    Store store(home.preferences());
    // App 2 is not the first, so keeping the selection can be told from falling back to the first
    // app.
    store.setSelectedAppId(2);

    const AppData written = dataWith(newApps, 5000);
    writeData(localFile(), written, later());
    QSignalSpy changed(&store, &Store::changed);
    store.reloadIfChanged();

    QCOMPARE(store.data(), written);
    QCOMPARE(store.selectedAppId(), selection);
    // How many signals a reload sends is left open; the views need at least one.
    QVERIFY(changed.count() > 0);
}

void TestStore::noReloadWhileRefreshing()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1}));
    Store store(home.preferences());
    store.setRefreshing(true);
    writeData(localFile(), dataWith({7}), later());

    store.reloadIfChanged();
    QCOMPARE(store.data(), dataWith({1}));

    // The change is still pending at the next activation.
    store.setRefreshing(false);
    // The skipped reload must not have recorded the file's new date, or this call would see no
    // change and app 7 would never appear.
    store.reloadIfChanged();
    QCOMPARE(store.data(), dataWith({7}));
    QCOMPARE(store.selectedAppId(), 7);
}

void TestStore::unreadableRewriteIsNotReloaded()
{
    Test::TempHome home;
    writeData(localFile(), dataWith({1, 2}));
    Store store(home.preferences());
    store.setSelectedAppId(2);
    writeFile(localFile(), "{broken", later());

    store.reloadIfChanged();
    QCOMPARE(store.data(), dataWith({1, 2}));
    QCOMPARE(store.selectedAppId(), 2);

    // The broken file is not simply written over: the save sets it aside and then writes the data
    // still in memory.
    store.save();
    store.flush();
    QCOMPARE(setAsideFiles(localFile()).size(), 1);
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(dataWith({1, 2})));
}

void TestStore::switchOnICloud_data()
{
    QTest::addColumn<AppData>("local");
    QTest::addColumn<QByteArray>("iCloud");
    QTest::addColumn<bool>("adopted");

    const AppData local = dataWith({1}, 100);
    // Builds the bytes of an iCloud file with apps 7 and 8, which the local data never holds, so
    // the checks can tell whose data won.
    auto there = [](std::optional<double> lastRefresh) {
        return DataFile::encode(dataWith({7, 8}, lastRefresh));
    };
    // A null array stands for no file at all; the test asks isNull(), since an empty array would
    // mean an empty file.
    QTest::newRow("no file there: current data written") << local << QByteArray() << false;
    QTest::newRow("newer file: adopted") << local << there(200) << true;
    QTest::newRow("same date: current data written") << local << there(100) << false;
    QTest::newRow("older file: current data written") << local << there(50) << false;
    QTest::newRow("neither refreshed: current data written") << dataWith({1}) << there(std::nullopt) << false;
    // A date of last refresh beats none, however old it is.
    QTest::newRow("only the file refreshed: adopted") << dataWith({1}) << there(50) << true;
    // The file is older, 50 against 100, but data without apps has nothing to protect, so the date
    // does not decide.
    QTest::newRow("no current apps: older file adopted") << dataWith({}, 100) << there(50) << true;
    QTest::newRow("unreadable file: set aside, current data written")
        << local << QByteArray("{broken") << false;
}

void TestStore::switchOnICloud()
{
    QFETCH(AppData, local);
    QFETCH(QByteArray, iCloud);
    QFETCH(bool, adopted);
    Test::TempHome home;
    writeData(localFile(), local);
    // The drive has to be there before the switch, which is refused without it.
    makeICloudDrive();
    if (!iCloud.isNull())
        writeFile(iCloudFile(), iCloud);
    const QByteArray localBytes = readFile(localFile());

    Store store(home.preferences());
    store.setICloud(true);
    store.flush();

    QVERIFY(store.useICloud());
    QVERIFY(!store.iCloudUnavailable());
    QVERIFY(home.preferences().boolValue(QStringLiteral("useICloud")));
    QCOMPARE(store.url(), iCloudFile());
    // Only rows with a readable file are marked as adopted, so the decoded value is there to be
    // taken.
    const AppData expected = adopted ? *DataFile::decode(iCloud.toStdString()) : local;
    QCOMPARE(store.data(), expected);
    QCOMPARE(store.selectedAppId(), firstAppId(expected));
    QCOMPARE(DataFile::read(iCloudFile()).data, std::optional<AppData>(expected));
    // Compared byte for byte: adopting a file must not write it again.
    if (adopted)
        QCOMPARE(readFile(iCloudFile()), iCloud);
    // Whichever side wins, the local file stays as it was, so switching over does not cost the
    // user that copy.
    QCOMPARE(readFile(localFile()), localBytes);

    const bool unreadable = !iCloud.isNull() && !DataFile::decode(iCloud.toStdString());
    const QStringList aside = setAsideFiles(iCloudFile());
    QCOMPARE(aside.size(), unreadable ? 1 : 0);
    if (unreadable)
        QCOMPARE(readFile(Paths::iCloudDataDir() + u'/' + aside[0]), iCloud);

    // The new file's date is recorded: it is not reloaded as another process's.
    store.mutableData().apps.append(dataWith({99}).apps);
    // App 99 was never saved, so a reload at this point would drop it.
    store.reloadIfChanged();
    QCOMPARE(store.data().apps.last().id, 99);
}

void TestStore::switchOnWithoutICloudDrive()
{
    Test::TempHome home;
    Store store(home.preferences());
    store.setICloud(true);
    QVERIFY(store.iCloudUnavailable());
    QVERIFY(!store.useICloud());
    // The refused switch leaves no trace in the preferences, not even a stored false.
    QVERIFY(!home.preferences().contains(QStringLiteral("useICloud")));
    QCOMPARE(store.url(), localFile());

    // Switching off takes back the notice that iCloud is unavailable, although it was never on.
    store.setICloud(false);
    QVERIFY(!store.iCloudUnavailable());
}

void TestStore::switchOnWhenAlreadyOn()
{
    Test::TempHome home;
    setPreference(home.preferences(), R"({"useICloud":true})");
    makeICloudDrive();
    // A day back, so that any write to the file during the test would show in its date.
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    writeData(iCloudFile(), dataWith({7}, 100), written);
    Store store(home.preferences());
    QCOMPARE(store.data(), dataWith({7}, 100));

    // Empties the preferences under the running store, which goes on using iCloud. Switching on
    // again must store the preference without touching the data.
    setPreference(home.preferences(), "{}");
    store.setICloud(true);
    store.flush();
    QVERIFY(home.preferences().boolValue(QStringLiteral("useICloud")));
    QCOMPARE(store.data(), dataWith({7}, 100));
    QCOMPARE(QFileInfo(iCloudFile()).lastModified(), written);
    QVERIFY(!QFile::exists(localFile()));
}

void TestStore::switchOff()
{
    Test::TempHome home;
    setPreference(home.preferences(), R"({"useICloud":true})");
    makeICloudDrive();
    writeData(iCloudFile(), dataWith({7}, 200));
    writeData(localFile(), dataWith({1}, 100));
    const QByteArray iCloudBytes = readFile(iCloudFile());
    Store store(home.preferences());

    store.setICloud(false);
    store.flush();
    QVERIFY(!store.useICloud());
    // The fallback is true, so only a stored false passes; a preference that was merely removed
    // would not.
    QVERIFY(!home.preferences().boolValue(QStringLiteral("useICloud"), true));
    QCOMPARE(store.url(), localFile());
    // The local file is older, so the current data replaces it; the iCloud file stays as it was.
    QCOMPARE(DataFile::read(localFile()).data, std::optional<AppData>(dataWith({7}, 200)));
    QCOMPARE(readFile(iCloudFile()), iCloudBytes);
}

void TestStore::iCloudDriveGoneWhileOn()
{
    Test::TempHome home;
    setPreference(home.preferences(), R"({"useICloud":true})");
    writeData(localFile(), dataWith({1}));

    // The preference stays on while the drive is missing: the store works with the local file and
    // does not turn the preference off.
    Store store(home.preferences());
    QVERIFY(store.useICloud());
    QCOMPARE(store.url(), localFile());
    QCOMPARE(store.data(), dataWith({1}));
    store.save();
    store.flush();
    // A save must not create the drive's folder, because its mere existence would make the drive
    // count as present.
    QVERIFY(!QFileInfo::exists(Paths::iCloudRoot()));
}

void TestStore::derivedLists()
{
    Test::TempHome home;
    AppData data = dataWith({1, 2});
    // These two tell the sort orders apart. By code point U+FF46 comes before U+1F600, but in
    // UTF-16 the emoji begins with the unit D83D, which is below FF46, so plain QString comparison
    // would put the emoji first.
    const QString emoji = QString::fromUtf8("\U0001F600");
    const QString fullWidth = QString::fromUtf8("\uFF46");
    data.keywords = {
        keyword(1, "notes", "us", QStringList{QStringLiteral("b"), emoji, QStringLiteral("a")}),
        keyword(1, "todo", "us"),
        keyword(2, "timer", "us", QStringList{QStringLiteral("other app")}),
        keyword(1, "notas", "es", QStringList{QStringLiteral("es")}),
        keyword(1, "memo", "us", QStringList{fullWidth, QStringLiteral("Z"), QStringLiteral("a")}),
    };
    writeData(localFile(), data);
    Store store(home.preferences());
    auto terms = [](const QList<TrackedKeyword> &keywords) {
        QStringList list;
        for (const TrackedKeyword &k : keywords)
            list.append(k.term);
        return list;
    };

    QCOMPARE(terms(store.visibleKeywords()), (QStringList{u"notes"_s, u"todo"_s, u"memo"_s}));
    QCOMPARE(store.shownKeywords(), store.visibleKeywords());
    // "a" stands on two keywords but is listed once, the tag of app 2 is left out, and "Z" before
    // "a" shows that the order heeds case.
    QCOMPARE(store.allTags(), (QStringList{u"Z"_s, u"a"_s, u"b"_s, fullWidth, emoji}));

    store.setTagFilter(u"a"_s);
    QCOMPARE(terms(store.shownKeywords()), (QStringList{u"notes"_s, u"memo"_s}));

    QSignalSpy countryChanged(&store, &Store::countryChanged);
    store.setCountry(u"es"_s);
    // Setting the same country again must send no second signal.
    store.setCountry(u"es"_s);
    QCOMPARE(countryChanged.count(), 1);
    QCOMPARE(terms(store.visibleKeywords()), QStringList{u"notas"_s});
    QCOMPARE(store.allTags(), QStringList{u"es"_s});
    // The tag filter outlives the change of country. The only Spanish keyword does not carry the
    // tag "a", so nothing is shown although one keyword is visible.
    QCOMPARE(store.tagFilter(), u"a"_s);
    QVERIFY(store.shownKeywords().isEmpty());

    store.setSelectedAppId(std::nullopt);
    QVERIFY(store.visibleKeywords().isEmpty());
    QVERIFY(store.allTags().isEmpty());
}

void TestStore::selectedAppAndAppName()
{
    Test::TempHome home;
    AppData data = dataWith({1, 2});
    // Uses the id 1 a second time: a lookup by id must take the first match, so the later name
    // must not appear.
    data.apps.append({1, u"Later duplicate"_s, std::nullopt, Platform::mac, std::nullopt});
    writeData(localFile(), data);
    Store store(home.preferences());

    QSignalSpy selection(&store, &Store::selectedAppChanged);
    store.setSelectedAppId(2);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(store.selectedApp()->name, u"App 2"_s);
    // An unknown id is accepted as a selection, but there is no app to go with it.
    store.setSelectedAppId(424242);
    QCOMPARE(store.selectedApp(), std::nullopt);

    QCOMPARE(store.appName(1), u"App 1"_s);
    // An id without an app is shown as its number, so callers have some text to display.
    QCOMPARE(store.appName(1234567890123), u"1234567890123"_s);
}

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
