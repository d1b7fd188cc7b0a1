/*
 * Checks the edits Store makes to its data, namely removing apps and keywords, tagging and marking
 * dates, and two questions it answers from that data: version marks and whether a term is in an
 * app's title. Each slot builds an AppData from the sample apps, hands it to startStore(), makes
 * its calls and compares the outcome with the expected value. The editing tests also compare
 * onDisk(), so a change that stays in memory fails. startStore() has to come first, because init()
 * creates no store.
 */
#include "core/data_file.h"
#include "core/preferences.h"
#include "core/store.h"
#include "core/store_api.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/test_env.h"
#include "support/three_apps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

using Ids = QList<qint64>;

Q_DECLARE_METATYPE(std::optional<QStringList>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(QList<VersionMark>)
Q_DECLARE_METATYPE(QList<TrackedKeyword>)
Q_DECLARE_METATYPE(StoreApp)

class TestStoreManage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void removeApp_data();
    void removeApp();
    void removeKeyword();
    void setTags_data();
    void setTags();
    void marks();
    void versionMarks_data();
    void versionMarks();
    void inTitle_data();
    void inTitle();

private:
    // A store on the fake clock holding `data` with the first app selected.
    bool startStore(const AppData &data);
    // flush() comes first so that pending changes are in the file before it is read. A file that
    // can't be read comes back as an empty AppData, so the comparison in the test fails instead of
    // a missing value being dereferenced.
    AppData onDisk() const
    {
        m_store->flush();
        return DataFile::read(m_store->url()).data.value_or(AppData());
    }

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<Store> m_store;
};

void TestStoreManage::init()
{
    m_home = std::make_unique<TempHome>();
    m_services = std::make_unique<FakeServices>();
    m_server = &m_services->server();
}

void TestStoreManage::cleanup()
{
    // Runs opposite to init(): the store was built on the home's preferences, so the home has to
    // outlive it.
    m_store.reset();
    m_services.reset();
    m_home.reset();
}

bool TestStoreManage::startStore(const AppData &data)
{
    m_store = std::make_unique<Store>(m_home->preferences());
    m_store->setClock(std::make_unique<FakeClock>(monday9()));
    // The data goes in before the selection, which names one of its apps. Without apps nothing is
    // selected.
    m_store->mutableData() = data;
    m_store->setSelectedAppId(data.apps.isEmpty() ? std::nullopt
                                                  : std::optional<qint64>(data.apps.first().id));
    m_server->clearRequests();
    return true;
}

void TestStoreManage::removeApp_data()
{
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<Ids>("apps");
    QTest::addColumn<std::optional<qint64>>("selectedBefore");
    QTest::addColumn<std::optional<qint64>>("selectedAfter");
    // `apps` only says which sample apps to keep; their order comes from tracking(). Once ownApp
    // is gone, macApp is the first one left and takes the selection.
    QTest::newRow("the selected app: the first remaining one is selected")
        << ownApp << Ids{ownApp, macApp, rivalApp} << std::optional<qint64>(ownApp)
        << std::optional<qint64>(macApp);
    QTest::newRow("another app: the selection stays")
        << macApp << Ids{ownApp, macApp, rivalApp} << std::optional<qint64>(rivalApp)
        << std::optional<qint64>(rivalApp);
    QTest::newRow("the last app: no selection")
        << ownApp << Ids{ownApp} << std::optional<qint64>(ownApp) << std::optional<qint64>();
    QTest::newRow("an id nobody has") << qint64(42) << Ids{ownApp, macApp, rivalApp}
                                      << std::optional<qint64>(macApp) << std::optional<qint64>(macApp);
}

void TestStoreManage::removeApp()
{
    QFETCH(qint64, removed);
    QFETCH(Ids, apps);
    QFETCH(std::optional<qint64>, selectedBefore);
    QFETCH(std::optional<qint64>, selectedAfter);
    AppData data = tracking(
        {trackedKeyword(ownApp, QStringLiteral("a")), trackedKeyword(macApp, QStringLiteral("b")),
         trackedKeyword(ownApp, QStringLiteral("c")), trackedKeyword(rivalApp, QStringLiteral("d"))});
    data.apps.removeIf([&apps](const TrackedApp &a) { return !apps.contains(a.id); });
    // The rival rank, the snapshots and the marks all refer to apps that rows remove. `expected`
    // below drops just the app and its keywords, so removal must leave these in place: when macApp
    // goes, keyword "a" keeps its rank 4 for it.
    data.keywords.first().rivalRanks = QMap<qint64, qint64>{{macApp, 4}};
    MetaSnapshot snapshot;
    snapshot.name = QStringLiteral("Old");
    data.snapshots = QMap<qint64, QList<MetaSnapshot>>{{removed, {snapshot}}};
    data.marks = QMap<qint64, QList<Date>>{{removed, {Date{2}}}};
    QVERIFY(startStore(data));
    m_store->setSelectedAppId(selectedBefore);

    m_store->removeApp(removed);

    AppData expected = data;
    expected.apps.removeIf([removed](const TrackedApp &a) { return a.id == removed; });
    expected.keywords.removeIf([removed](const TrackedKeyword &k) { return k.appId == removed; });
    QCOMPARE(m_store->data(), expected);
    QCOMPARE(m_store->selectedAppId(), selectedAfter);
    QCOMPARE(onDisk(), expected);
}

void TestStoreManage::removeKeyword()
{
    const AppData data =
        tracking({trackedKeyword(ownApp, QStringLiteral("a")), trackedKeyword(ownApp, QStringLiteral("b"))});
    QVERIFY(startStore(data));

    // An id that no keyword has must change nothing. It is tried first, while `data` is still the
    // expected state.
    m_store->removeKeyword(QUuid::createUuid());
    QCOMPARE(onDisk(), data);
    m_store->removeKeyword(data.keywords.first().id);
    QCOMPARE(placesOf(m_store->data().keywords), Places{QStringLiteral("b|us")});
    QCOMPARE(onDisk(), m_store->data());
}

void TestStoreManage::setTags_data()
{
    QTest::addColumn<std::optional<QStringList>>("before");
    QTest::addColumn<std::optional<QString>>("add");
    QTest::addColumn<std::optional<QString>>("remove");
    QTest::addColumn<std::optional<QStringList>>("after");
    using Tags = std::optional<QStringList>;
    using Tag = std::optional<QString>;
    QTest::newRow("added trimmed and lower-cased")
        << Tags() << Tag(QStringLiteral(" \tCore ")) << Tag() << Tags(QStringList{QStringLiteral("core")});
    // Adding lower-cases its tag but removing doesn't, so "Core" finds no match and "core" stays.
    QTest::newRow("removed only as given")
        << Tags(QStringList{QStringLiteral("core")}) << Tag() << Tag(QStringLiteral("Core"))
        << Tags(QStringList{QStringLiteral("core")});
    // The result is std::nullopt and not an empty list; the comparison tells the two apart.
    QTest::newRow("the last one removed: no list")
        << Tags(QStringList{QStringLiteral("core")}) << Tag() << Tag(QStringLiteral("core")) << Tags();
    QTest::newRow("a tag is kept once")
        << Tags(QStringList{QStringLiteral("core"), QStringLiteral("brand")}) << Tag(QStringLiteral("CORE"))
        << Tag() << Tags(QStringList{QStringLiteral("core"), QStringLiteral("brand")});
    QTest::newRow("a blank tag adds nothing") << Tags() << Tag(QStringLiteral(" \t ")) << Tag() << Tags();
    QTest::newRow("added, then removed")
        << Tags(QStringList{QStringLiteral("brand")}) << Tag(QStringLiteral("Core"))
        << Tag(QStringLiteral("brand")) << Tags(QStringList{QStringLiteral("core")});
}

void TestStoreManage::setTags()
{
    QFETCH(std::optional<QStringList>, before);
    QFETCH(std::optional<QString>, add);
    QFETCH(std::optional<QString>, remove);
    QFETCH(std::optional<QStringList>, after);
    AppData data =
        tracking({trackedKeyword(ownApp, QStringLiteral("a")), trackedKeyword(ownApp, QStringLiteral("b")),
                  trackedKeyword(macApp, QStringLiteral("c"))});
    for (TrackedKeyword &k : data.keywords)
        k.tags = before;
    QVERIFY(startStore(data));

    // The ids name the first and third keyword, which belong to different apps, so the edit isn't
    // bound to one app. The second keyword must keep its tags, and the random id must be ignored.
    m_store->setTags({data.keywords[0].id, data.keywords[2].id, QUuid::createUuid()}, add, remove);

    const QList<TrackedKeyword> keywords = m_store->data().keywords;
    QCOMPARE(keywords[0].tags, after);
    QCOMPARE(keywords[1].tags, before);
    QCOMPARE(keywords[2].tags, after);
    QCOMPARE(onDisk(), m_store->data());
}

void TestStoreManage::marks()
{
    QVERIFY(startStore(tracking()));
    // The half second checks that fractions survive being written to the file and read back.
    const Date first{700000000.5}, second{700086400};

    // Removing a mark when there are none must not create the map.
    m_store->removeMark(ownApp, first);
    QVERIFY(!m_store->data().marks);
    m_store->addMark(ownApp, first);
    m_store->addMark(ownApp, second);
    // The same date is kept twice, and the single removeMark() for it below takes out both copies.
    // The call for macApp, which has no list, must not add one.
    m_store->addMark(ownApp, first);
    QCOMPARE(m_store->data().marks, (QMap<qint64, QList<Date>>{{ownApp, {first, second, first}}}));
    QCOMPARE(onDisk().marks, m_store->data().marks);

    m_store->removeMark(ownApp, first);
    m_store->removeMark(macApp, first);
    QCOMPARE(m_store->data().marks, (QMap<qint64, QList<Date>>{{ownApp, {second}}}));
    m_store->removeMark(ownApp, second);
    // An emptied list stays.
    QCOMPARE(m_store->data().marks, (QMap<qint64, QList<Date>>{{ownApp, {}}}));
    QCOMPARE(onDisk().marks, m_store->data().marks);
}

void TestStoreManage::versionMarks_data()
{
    using Versions = QList<std::optional<QString>>;
    QTest::addColumn<Versions>("own");
    QTest::addColumn<Versions>("mac");
    QTest::addColumn<Ids>("asked");
    QTest::addColumn<QList<VersionMark>>("marks");
    const auto v = [](const char *text) { return std::optional<QString>(QString::fromUtf8(text)); };
    const std::optional<QString> absent;
    // Snapshot i of every app is dated i days after day zero.
    const auto at = [](int i) { return Date{700000000.0 + i * 86400.0}; };
    // A mark stands where a snapshot's version differs from the one before it, so the first
    // snapshot gives none. Here snapshots 0 and 1 agree and 2 differs, which leaves one mark,
    // dated at(2).
    QTest::newRow("1.0, 1.0, 1.1") << Versions{v("1.0"), v("1.0"), v("1.1")} << Versions() << Ids{ownApp}
                                   << QList<VersionMark>{{at(2), QStringLiteral("v1.1"), ownApp}};
    // Absent to 2.0 and 2.0 to absent are both changes, the second labelled with a bare "v";
    // absent to absent is none.
    QTest::newRow("an absent version is a value of its own")
        << Versions{absent, v("2.0"), absent, absent} << Versions() << Ids{ownApp}
        << QList<VersionMark>{{at(1), QStringLiteral("v2.0"), ownApp}, {at(2), QStringLiteral("v"), ownApp}};
    // Both marks have the same date, so the dates can't decide their order. The unknown id 42 is
    // passed over without a mark.
    QTest::newRow("apps in the order asked")
        << Versions{v("1"), v("2")} << Versions{v("5"), v("6")} << Ids{macApp, 42, ownApp}
        << QList<VersionMark>{{at(1), QStringLiteral("v6"), macApp}, {at(1), QStringLiteral("v2"), ownApp}};
    QTest::newRow("one snapshot") << Versions{v("1.0")} << Versions() << Ids{ownApp} << QList<VersionMark>();
}

void TestStoreManage::versionMarks()
{
    using Versions = QList<std::optional<QString>>;
    QFETCH(Versions, own);
    QFETCH(Versions, mac);
    QFETCH(Ids, asked);
    QFETCH(QList<VersionMark>, marks);
    AppData data = tracking();
    // The map is optional and has to exist before the loop dereferences it. An app without
    // versions gets no entry.
    data.snapshots.emplace();
    for (const auto &[id, versions] : {std::pair{ownApp, own}, std::pair{macApp, mac}}) {
        for (qsizetype i = 0; i < versions.size(); ++i) {
            MetaSnapshot snapshot;
            snapshot.date = Date{700000000.0 + double(i) * 86400.0};
            snapshot.version = versions[i];
            (*data.snapshots)[id].append(snapshot);
        }
    }
    QVERIFY(startStore(data));

    QCOMPARE(m_store->versionMarks(asked), marks);
}

void TestStoreManage::inTitle_data()
{
    QTest::addColumn<qint64>("appId");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("inTitle");
    QTest::newRow("a substring of a word") << macApp << QStringLiteral("work") << true;
    QTest::newRow("every word, in any order") << ownApp << QStringLiteral("timer  focus") << true;
    QTest::newRow("one word missing") << ownApp << QStringLiteral("focus app") << false;
    // "focus" is in ownApp's title, as the "timer  focus" row shows, so false here means the title
    // is looked up by the keyword's appId.
    QTest::newRow("the keyword's own app, not the selected one")
        << macApp << QStringLiteral("focus") << false;
    QTest::newRow("an app no longer tracked") << qint64(42) << QStringLiteral("focus") << false;
    // A term of blanks has no word that could be missing, so the answer is true.
    QTest::newRow("no words") << ownApp << QStringLiteral("  ") << true;
}

void TestStoreManage::inTitle()
{
    QFETCH(qint64, appId);
    QFETCH(QString, term);
    QFETCH(bool, inTitle);
    QVERIFY(startStore(tracking()));

    // The keyword is built on the spot and not taken from the store, so inTitle() has to work from
    // what it is handed.
    QCOMPARE(m_store->inTitle(trackedKeyword(appId, term)), inTitle);
}

QTEST_GUILESS_MAIN(TestStoreManage)
#include "tst_store_manage.moc"
