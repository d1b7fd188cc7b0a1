#include "core/data_file.h"
#include "core/paths.h"
#include "core/snapshot.h"
#include "core/store.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

// The store in the screenshot mode: demo data, and the user's data file is never read or written.
class TestStoreSnapshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsOnDemoDataAlone();
    void neverReadsNorWritesTheFile();

private:
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
    QByteArray m_userFile;
};

namespace {

QString localFile()
{
    return Paths::localDataDir() + QStringLiteral("/data.json");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AppData userData(qint64 id)
{
    AppData data;
    data.apps.append({id, QStringLiteral("Mine"), std::nullopt, Platform::iphone, std::nullopt});
    data.lastRefresh = Date::fromDateTime(QDateTime::currentDateTime().addDays(5));
    return data;
}

bool writeFile(const QString &path, const AppData &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(DataFile::encode(data)) > 0;
}

} // namespace

void TestStoreSnapshot::init()
{
    m_home = std::make_unique<TempHome>();
    QVERIFY(writeFile(localFile(), userData(1)));
    m_userFile = contents(localFile());
}

void TestStoreSnapshot::cleanup()
{
    m_home.reset();
}

void TestStoreSnapshot::startsOnDemoDataAlone()
{
    FakeHttpServer &server = m_services.server();

    Store store(m_home->preferences(), true);
    // A clock days past the demo's last refresh: a launch refresh would start at the first turn.
    store.setClock(std::make_unique<FakeClock>(QDateTime::currentDateTime().addDays(3)));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(store.data().apps.size(), 3);
    QCOMPARE(store.data().apps.first().id, Snapshot::demoAppId);
    QCOMPARE(store.selectedAppId(), std::optional<qint64>(Snapshot::demoAppId));
    QCOMPARE(store.country(), QStringLiteral("us"));
    QCOMPARE(store.visibleKeywords().size(), 14);
    QVERIFY(store.findChildren<QTimer *>().isEmpty());
    QVERIFY(!store.refreshing());
    QVERIFY(server.requests().isEmpty());
    QCOMPARE(contents(localFile()), m_userFile);
}

void TestStoreSnapshot::neverReadsNorWritesTheFile()
{
    Store store(m_home->preferences(), true);
    QSignalSpy changed(&store, &Store::changed);
    const AppData demo = store.data();

    // An edit is saved: the views hear of it, the file stays as it was.
    store.mutableData().keywords.removeLast();
    store.save();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(contents(localFile()), m_userFile);

    // Another process rewrites the file; the next activation takes nothing from it.
    QVERIFY(writeFile(localFile(), userData(2)));
    const QByteArray rewritten = contents(localFile());
    store.reloadIfChanged();
    QCOMPARE(store.data().apps, demo.apps);

    // Switching to iCloud Drive takes nothing from a newer file there and writes nothing there.
    const QString iCloudFile = Paths::iCloudDataDir() + QStringLiteral("/data.json");
    QVERIFY(writeFile(iCloudFile, userData(3)));
    const QByteArray iCloudBytes = contents(iCloudFile);
    store.setICloud(true);
    QCOMPARE(store.data().apps, demo.apps);
    QCOMPARE(store.selectedAppId(), std::optional<qint64>(Snapshot::demoAppId));
    QCOMPARE(contents(iCloudFile), iCloudBytes);
    store.setICloud(false);
    QCOMPARE(contents(localFile()), rewritten);
}

QTEST_GUILESS_MAIN(TestStoreSnapshot)
#include "tst_store_snapshot.moc"
