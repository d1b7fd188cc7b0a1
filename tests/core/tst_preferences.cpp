#include "core/paths.h"
#include "core/preferences.h"
#include "support/test_env.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Zarvel;

class TestPreferences : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsJsonTypesPrivately();
    void keepsAnotherWritersKeys();
    void standardFollowsTheConfigFolder();
};

void TestPreferences::keepsJsonTypesPrivately()
{
    Test::TempHome home;
    const QString path = home.path() + QStringLiteral("/config/domain.json");
    Preferences prefs(path);
    prefs.setValue(QStringLiteral("useICloud"), true);
    prefs.setValue(QStringLiteral("webhook"), QStringLiteral("https://hooks.example/x"));
    prefs.setValue(QStringLiteral("count"), 3);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    QVERIFY(stored.value(QStringLiteral("useICloud")).isBool());
    QCOMPARE(stored.value(QStringLiteral("count")).toInt(), 3);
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

    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not json");
    broken.close();
    first.sync();
    QVERIFY(!first.contains(QStringLiteral("a")));
}

void TestPreferences::standardFollowsTheConfigFolder()
{
    Test::TempHome home;
    Preferences::standard().setValue(QStringLiteral("section"), QStringLiteral("aso"));
    QVERIFY(QFile::exists(home.path() + QStringLiteral("/.config/com.tarnwick.zarvel.json")));
    QCOMPARE(Paths::localDataDir(), home.path() + QStringLiteral("/.local/share/Zarvel"));
    QCOMPARE(Paths::iCloudDataDir(),
             home.path() + QStringLiteral("/Library/Mobile Documents/com~apple~CloudDocs/Zarvel"));
}

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
