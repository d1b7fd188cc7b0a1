/*
 * Checks the JSON file behind Preferences: value types, file permissions, several objects sharing
 * one file, recovery from damaged content, the standard locations and the change signal. Each test
 * works in its own temporary home. Writes reach the disk at once, while an object picks up what
 * another one wrote when sync() is called, so the tests call sync() before reading across objects.
 */
#include "core/paths.h"
#include "core/preferences.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace Zarvel;

class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsJsonTypesPrivately();
    void keepsAnotherWritersKeys();
    void setsABrokenFileAside_data();
    void setsABrokenFileAside();
    void standardFollowsTheConfigFolder();
    void announcesChanges();
};

void TestPreferences::keepsJsonTypesPrivately()
{
    Test::TempHome home;
    const QString path = home.path() + QStringLiteral("/config/domain.json");
    Preferences prefs(path);
    prefs.setValue(QStringLiteral("useICloud"), true);
    prefs.setValue(QStringLiteral("webhook"), QStringLiteral("https://hooks.example/x"));
    prefs.setValue(QStringLiteral("count"), 3);

    // The file is read straight after setValue(), with no sync() or destruction in between, so
    // each change must already be on disk.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(stored.value(QStringLiteral("useICloud")).isBool());
    QCOMPARE(stored.value(QStringLiteral("count")).toInt(), 3);
    // The settings can hold private values such as a webhook address, so group and others must
    // have neither read nor write access.
    QCOMPARE(file.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());

    Preferences again(path);
    QCOMPARE(again.boolValue(QStringLiteral("useICloud")), true);
    QCOMPARE(again.stringValue(QStringLiteral("webhook")), QStringLiteral("https://hooks.example/x"));
    again.remove(QStringLiteral("webhook"));
    prefs.sync();
    QVERIFY(!prefs.contains(QStringLiteral("webhook")));
}

// Both objects are made before anything is written, so second has never seen "a". Its write must
// merge with the file as it is now; writing out only its own values would lose that key.
void TestPreferences::keepsAnotherWritersKeys()
{
    Test::TempHome home;
    const QString path = home.path() + QStringLiteral("/domain.json");
    Preferences first(path);
    Preferences second(path);
    first.setValue(QStringLiteral("a"), 1);
    second.setValue(QStringLiteral("b"), 2);
    first.sync();
    QCOMPARE(first.value(QStringLiteral("a")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("b")).toInt(), 2);

    // Once the content can't be parsed, sync() drops the values held in memory instead of going on
    // with the old ones.
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not json");
    // Closing flushes the bytes; without it sync() could still read the earlier content.
    broken.close();
    first.sync();
    QVERIFY(!first.contains(QStringLiteral("a")));
}

void TestPreferences::setsABrokenFileAside_data()
{
    QTest::addColumn<QByteArray>("content");
    // Cut off in the middle of an object, though the key "a" is still visible in the text. It must
    // not be salvaged as a value.
    QTest::newRow("not json") << QByteArray("{\"a\": 1,");
    // Valid JSON is not enough: the top level has to be an object.
    QTest::newRow("not an object") << QByteArray("[1, 2]");
}

// The broken file's keys stay in the copy set aside; the next write starts a fresh, readable file.
void TestPreferences::setsABrokenFileAside()
{
    QFETCH(QByteArray, content);
    Test::TempHome home;
    const QString path = home.path() + QStringLiteral("/domain.json");
    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(content);
    broken.close();

    Preferences prefs(path);
    QVERIFY(!prefs.contains(QStringLiteral("a")));
    prefs.setValue(QStringLiteral("b"), 2);

    const QStringList aside =
        QDir(home.path()).entryList({QStringLiteral("domain.json.unreadable-*")}, QDir::Files);
    // Checked before first() is called, which needs a non-empty list.
    QCOMPARE(aside.size(), 1);
    QFile kept(home.path() + u'/' + aside.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    Preferences again(path);
    QCOMPARE(again.value(QStringLiteral("b")).toInt(), 2);
    // A further write finds a readable file, so it must neither set another copy aside nor lose
    // "b".
    prefs.setValue(QStringLiteral("c"), 3);
    again.sync();
    QCOMPARE(again.value(QStringLiteral("b")).toInt(), 2);
    QCOMPARE(QDir(home.path()).entryList({QStringLiteral("domain.json.unreadable-*")}, QDir::Files).size(),
             1);
}

void TestPreferences::standardFollowsTheConfigFolder()
{
    Test::TempHome home;
    // The temporary object is gone by the end of this statement; the file has to outlive it.
    Preferences(Preferences::standardPath()).setValue(QStringLiteral("section"), QStringLiteral("aso"));
    QVERIFY(QFile::exists(home.path() + QStringLiteral("/.config/com.tarnwick.zarvel.json")));
    QCOMPARE(Paths::localDataDir(), home.path() + QStringLiteral("/.local/share/Zarvel"));
    QCOMPARE(Paths::iCloudDataDir(),
             home.path() + QStringLiteral("/Library/Mobile Documents/com~apple~CloudDocs/Zarvel"));
}

// The signal carries the changed key as its first argument. Three removals and writes that succeed
// or not are told apart by count: one set and one effective remove give 2.
void TestPreferences::announcesChanges()
{
    Test::TempHome home;
    Preferences prefs(home.path() + QStringLiteral("/domain.json"));
    QSignalSpy changed(&prefs, &Preferences::changed);
    prefs.setValue(QStringLiteral("asc"), QStringLiteral("{}"));
    prefs.remove(QStringLiteral("asc"));
    // Nothing to remove: nothing changed.
    prefs.remove(QStringLiteral("asc"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).first().toString(), QStringLiteral("asc"));
    QCOMPARE(changed.at(1).first().toString(), QStringLiteral("asc"));
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
