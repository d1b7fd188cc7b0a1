/*
 * Checks how preferences and data folders kept under earlier names are carried over to the current
 * ones. Each test builds a temporary home, writes preference domains as JSON files and folders
 * with a marker file, runs the migration, then reads the disk again and compares. Everything must
 * be written before migrate() is called, since that call does the work being judged. Most checks
 * use migrate(), which can be repeated within one process, while run() is kept for the test of its
 * once-only behaviour.
 */
#include "core/legacy_migration.h"
#include "core/paths.h"
#include "core/preferences.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Zarvel;

using Folders = QMap<QString, QString>;

class TestLegacyMigration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importsPreferences_data();
    void importsPreferences();
    void retriesWhenTheEarlierDomainAppears();
    void renamesDataFolders_data();
    void renamesDataFolders();
    void runsOncePerProcess();
};

namespace {

const QString lorvexDomain = QStringLiteral("app.lorvex.mac");
const QString appZarvelDomain = QStringLiteral("app.zarvel.mac");
// Both bases are relative to the home folder and end in a slash, so a folder name can be appended
// directly; the results also serve as the keys of Folders.
const QString iCloudBase = QStringLiteral("Library/Mobile Documents/com~apple~CloudDocs/");
const QString localBase = QStringLiteral(".local/share/");

QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Creates the parent folders first, because QFile does not make them on open. The file is flushed
// and closed when it goes out of scope, so the migration sees its full content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, which lets a domain that was never written compare
// equal to its null column.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A domain given as a null document is not written at all.
void writeDomain(const QString &domain, const QByteArray &json)
{
    if (!json.isNull())
        writeFile(Paths::preferencesFile(domain), json);
}

// Reads the file rather than the Preferences object, so the tests judge what really reached the
// disk.
QJsonObject ownDomain()
{
    return object(readFile(Paths::preferencesFile(QString::fromLatin1(Paths::preferencesDomain))));
}

// Each folder holds a data file whose content names where it was made.
void makeFolders(const QString &home, const Folders &folders)
{
    for (auto it = folders.begin(); it != folders.end(); ++it)
        writeFile(home + u'/' + it.key() + QStringLiteral("/data.json"), it.value().toUtf8());
}

// Looks for the data file in the four possible places and keys each hit as makeFolders() does, so
// the result compares directly with a row's map. The content tells a moved folder from one newly
// made: "local" must turn up under the new name.
Folders foldersIn(const QString &home)
{
    Folders found;
    for (const QString &base : {localBase, iCloudBase}) {
        for (const QString &name : {QStringLiteral("Lorvex"), QStringLiteral("Zarvel")}) {
            const QString data = home + u'/' + base + name + QStringLiteral("/data.json");
            if (QFile::exists(data))
                found.insert(base + name, QString::fromUtf8(readFile(data)));
        }
    }
    return found;
}

} // namespace

void TestLegacyMigration::importsPreferences_data()
{
    QTest::addColumn<QByteArray>("lorvex");
    QTest::addColumn<QByteArray>("appZarvel");
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("keys copied with their types, flag set")
        << QByteArray(R"({"useICloud":true,"section":"keywords","sim.42":{"a":[1,2]},"n":3.5})")
        << QByteArray() << QByteArray()
        << QByteArray(R"({"useICloud":true,"section":"keywords","sim.42":{"a":[1,2]},"n":3.5,
                         "migratedFromLorvex":true})");
    // Both domains have section, and the current "aso" stays; kwTab exists only in the earlier one
    // and is copied.
    QTest::newRow("a current value is kept")
        << QByteArray(R"({"section":"reviews","kwTab":"list"})") << QByteArray()
        << QByteArray(R"({"section":"aso"})")
        << QByteArray(R"({"section":"aso","kwTab":"list","migratedFromLorvex":true})");
    // The value "old" from the first domain is already in place when the second is imported, so
    // "newer" is dropped while asc still comes across. Each domain sets its own flag.
    QTest::newRow("the first domain wins over the second")
        << QByteArray(R"({"webhook":"old"})") << QByteArray(R"({"webhook":"newer","asc":"x"})")
        << QByteArray()
        << QByteArray(
               R"({"webhook":"old","asc":"x","migratedFromLorvex":true,"migratedFromAppZarvelMac":true})");
    // With the first flag already set, section is not imported even though the current domain
    // lacks it. The second domain has no flag yet, so its kwTab still comes in.
    QTest::newRow("a done import is not repeated")
        << QByteArray(R"({"section":"reviews"})") << QByteArray(R"({"kwTab":"gap"})")
        << QByteArray(R"({"migratedFromLorvex":true})")
        << QByteArray(R"({"migratedFromLorvex":true,"kwTab":"gap","migratedFromAppZarvelMac":true})");
    // No flag is set here, which leaves the import open for a later run once the domain can be
    // read.
    QTest::newRow("an unreadable domain counts as missing")
        << QByteArray("{not json") << QByteArray() << QByteArray(R"({"section":"aso"})")
        << QByteArray(R"({"section":"aso"})");
}

void TestLegacyMigration::importsPreferences()
{
    QFETCH(QByteArray, lorvex);
    QFETCH(QByteArray, appZarvel);
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, expected);
    Test::TempHome home;
    writeDomain(lorvexDomain, lorvex);
    writeDomain(appZarvelDomain, appZarvel);
    writeDomain(QString::fromLatin1(Paths::preferencesDomain), own);

    LegacyMigration::migrate(home.preferences());

    // Comparing parsed objects makes key order and white space irrelevant.
    QCOMPARE(ownDomain(), object(expected));
    // The earlier domains are left as they were.
    QCOMPARE(readFile(Paths::preferencesFile(lorvexDomain)), lorvex);
    QCOMPARE(readFile(Paths::preferencesFile(appZarvelDomain)), appZarvel);
}

// A run that finds no earlier domain must not set the flag, or the second run would skip the
// domain that has since appeared.
void TestLegacyMigration::retriesWhenTheEarlierDomainAppears()
{
    Test::TempHome home;
    LegacyMigration::migrate(home.preferences());
    QVERIFY(!home.preferences().contains(QStringLiteral("migratedFromLorvex")));

    writeDomain(lorvexDomain, R"({"section":"listing"})");
    LegacyMigration::migrate(home.preferences());
    QCOMPARE(ownDomain(), object(R"({"section":"listing","migratedFromLorvex":true})"));
}

void TestLegacyMigration::renamesDataFolders_data()
{
    QTest::addColumn<QByteArray>("own");
    QTest::addColumn<QByteArray>("lorvex");
    QTest::addColumn<Folders>("before");
    QTest::addColumn<Folders>("after");

    const QString localOld = localBase + QStringLiteral("Lorvex");
    const QString localNew = localBase + QStringLiteral("Zarvel");
    const QString cloudOld = iCloudBase + QStringLiteral("Lorvex");
    const QString cloudNew = iCloudBase + QStringLiteral("Zarvel");

    QTest::newRow("local folder moved with its data file")
        << QByteArray() << QByteArray() << Folders{{localOld, QStringLiteral("local")}}
        << Folders{{localNew, QStringLiteral("local")}};
    // The contents "old" and "new" would show a merge or an overwrite; neither may happen when the
    // target already exists.
    QTest::newRow("both present: neither touched")
        << QByteArray() << QByteArray()
        << Folders{{localOld, QStringLiteral("old")}, {localNew, QStringLiteral("new")}}
        << Folders{{localOld, QStringLiteral("old")}, {localNew, QStringLiteral("new")}};
    // The setting decides about the iCloud folder only; the first row shows the local one moving
    // with no setting at all.
    QTest::newRow("iCloud Drive off: its folder left alone")
        << QByteArray(R"({"useICloud":false})") << QByteArray()
        << Folders{{cloudOld, QStringLiteral("cloud")}} << Folders{{cloudOld, QStringLiteral("cloud")}};
    QTest::newRow("iCloud Drive on: its folder moved too")
        << QByteArray(R"({"useICloud":true})") << QByteArray()
        << Folders{{cloudOld, QStringLiteral("cloud")}, {localOld, QStringLiteral("local")}}
        << Folders{{cloudNew, QStringLiteral("cloud")}, {localNew, QStringLiteral("local")}};
    // The setting starts out only in the earlier domain. The import must therefore come before the
    // folder step, or the cloud folder would keep its old name in this run.
    QTest::newRow("iCloud Drive setting imported in the same run")
        << QByteArray() << QByteArray(R"({"useICloud":true})") << Folders{{cloudOld, QStringLiteral("cloud")}}
        << Folders{{cloudNew, QStringLiteral("cloud")}};
}

void TestLegacyMigration::renamesDataFolders()
{
    QFETCH(QByteArray, own);
    QFETCH(QByteArray, lorvex);
    // QFETCH is a macro, so the type needs the Folders alias: the comma in QMap<QString, QString>
    // would split its arguments.
    QFETCH(Folders, before);
    QFETCH(Folders, after);
    Test::TempHome home;
    writeDomain(QString::fromLatin1(Paths::preferencesDomain), own);
    writeDomain(lorvexDomain, lorvex);
    makeFolders(home.path(), before);

    LegacyMigration::migrate(home.preferences());

    QCOMPARE(foldersIn(home.path()), after);
}

// The second run() is given new work of both kinds, a domain and a folder that migrate() would
// handle, and must leave both alone.
void TestLegacyMigration::runsOncePerProcess()
{
    Test::TempHome home;
    writeDomain(lorvexDomain, R"({"section":"today"})");
    LegacyMigration::run(home.preferences());
    QCOMPARE(ownDomain(), object(R"({"section":"today","migratedFromLorvex":true})"));

    writeDomain(appZarvelDomain, R"({"kwTab":"gap"})");
    makeFolders(home.path(), {{localBase + QStringLiteral("Lorvex"), QStringLiteral("local")}});
    LegacyMigration::run(home.preferences());
    QCOMPARE(ownDomain(), object(R"({"section":"today","migratedFromLorvex":true})"));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(foldersIn(home.path()),
             (Folders{{localBase + QStringLiteral("Lorvex"), QStringLiteral("local")}}));
}

QTEST_GUILESS_MAIN(TestLegacyMigration)
#include "tst_legacy_migration.moc"
