#include "core/data_file.h"
#include "core/store.h"
#include "core/store_api.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/fake_store_services.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

using Ids = QList<qint64>;
// A keyword as "term|country".
using Places = QStringList;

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
    void addKeywords_data();
    void addKeywords();
    void eachTermIsKeptAsItsCheckReturns();
    void noSelectedAppAddsNothing();
    void selectionChangesDuringTheChecks_data();
    void selectionChangesDuringTheChecks();
    void storeGoneWhileAdding();
    void addAppAlreadyTracked();
    void addApp_data();
    void addApp();
    void starterIdeas_data();
    void starterIdeas();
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
    // A store on the fake clock and services whose launch refresh is over, then holding `data`
    // with the first app selected.
    bool startStore(const AppData &data);
    AppData onDisk() const { return DataFile::read(m_store->url()).value_or(AppData()); }

    std::unique_ptr<TempHome> m_home;
    FakeHttpServer *m_server = nullptr;
    std::unique_ptr<Store> m_store;
};

namespace {

constexpr qint64 ownApp = 100;
constexpr qint64 macApp = 200;
constexpr qint64 rivalApp = 300;
const QString hintsPath = QStringLiteral("/WebObjects/MZSearchHints.woa/wa/hints");

QDateTime monday9()
{
    return QDateTime(QDate(2024, 3, 11), QTime(9, 0));
}

FakeResponse found(const Ids &ids, int delayMs = 0)
{
    QJsonArray rows;
    for (qint64 id : ids)
        rows.append(QJsonObject{{QStringLiteral("trackId"), id},
                                {QStringLiteral("trackName"), QStringLiteral("App %1").arg(id)}});
    const QJsonObject answer{{QStringLiteral("resultCount"), rows.size()}, {QStringLiteral("results"), rows}};
    return FakeResponse{200, QJsonDocument(answer).toJson(QJsonDocument::Compact), {}, delayMs, false};
}

FakeResponse hints(const QStringList &terms)
{
    QByteArray body =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>hints</key><array>";
    for (const QString &term : terms)
        body += "<dict><key>term</key><string>" + term.toUtf8() + "</string></dict>";
    body += "</array></dict></plist>";
    return FakeResponse{200, body, {}, 0, false};
}

TrackedApp app(qint64 id, const QString &name, Platform platform = Platform::iphone)
{
    return TrackedApp{id, name, std::nullopt, platform, std::nullopt};
}

TrackedKeyword keyword(qint64 appId, const QString &term, const QString &country = QStringLiteral("us"))
{
    TrackedKeyword k;
    k.id = QUuid::createUuid();
    k.appId = appId;
    k.term = term;
    k.country = country;
    return k;
}

AppData tracking(const QList<TrackedKeyword> &keywords = {})
{
    AppData data;
    data.apps = {app(ownApp, QStringLiteral("Focus Timer")),
                 app(macApp, QStringLiteral("Deepwork"), Platform::mac),
                 app(rivalApp, QStringLiteral("Rival"))};
    data.keywords = keywords;
    return data;
}

Places placesOf(const QList<TrackedKeyword> &keywords, std::optional<qint64> appId = std::nullopt)
{
    Places places;
    for (const TrackedKeyword &k : keywords) {
        if (!appId || k.appId == *appId)
            places.append(k.term + u'|' + k.country);
    }
    return places;
}

StoreApp record(qint64 id, const QString &name, std::optional<QString> description = std::nullopt)
{
    StoreApp r;
    r.trackId = id;
    r.trackName = name;
    r.artworkUrl100 = QStringLiteral("https://example.com/%1.png").arg(id);
    r.sellerName = QStringLiteral("Seller");
    r.description = std::move(description);
    return r;
}

} // namespace

void TestStoreManage::init()
{
    m_home = std::make_unique<TempHome>();
    m_server = new FakeHttpServer(this);
    QVERIFY(m_server->listen());
    qputenv("ZARVEL_STORE_URL", m_server->baseUrl().toUtf8());
    qputenv("ZARVEL_HINTS_URL", m_server->baseUrl().toUtf8());
}

void TestStoreManage::cleanup()
{
    m_store.reset();
    delete m_server;
    m_home.reset();
}

bool TestStoreManage::startStore(const AppData &data)
{
    m_store = std::make_unique<Store>();
    m_store->setClock(std::make_unique<FakeClock>(monday9()));
    m_store->setServices(std::make_unique<FakeStoreServices>());
    if (!QTest::qWaitFor([this] { return m_store->data().lastRefresh.has_value(); }))
        return false;
    m_store->data() = data;
    m_store->setSelectedAppId(data.apps.isEmpty() ? std::nullopt
                                                  : std::optional<qint64>(data.apps.first().id));
    m_server->clearRequests();
    return true;
}

void TestStoreManage::addKeywords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QStringList>>("countries");
    QTest::addColumn<QList<TrackedKeyword>>("stored");
    QTest::addColumn<Places>("added");
    const std::optional<QStringList> here;
    const QList<TrackedKeyword> none;
    QTest::newRow("split at commas and line feeds, trimmed of spaces and tabs")
        << QStringLiteral("Focus Timer, pomodoro\nstudy  app ,,\t, \n") << here << none
        << Places{QStringLiteral("focus timer|us"), QStringLiteral("pomodoro|us"),
                  QStringLiteral("study  app|us")};
    QTest::newRow("a term given twice is added twice")
        << QStringLiteral("sleep,Sleep") << here << none
        << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|us")};
    QTest::newRow("one term, two countries")
        << QStringLiteral("sleep") << std::optional<QStringList>({QStringLiteral("us"), QStringLiteral("de")})
        << none << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|de")};
    QTest::newRow("tracked in us, added for de only")
        << QStringLiteral("sleep, focus")
        << std::optional<QStringList>({QStringLiteral("us"), QStringLiteral("de")})
        << QList<TrackedKeyword>{keyword(ownApp, QStringLiteral("sleep"))}
        << Places{QStringLiteral("sleep|us"), QStringLiteral("focus|us"), QStringLiteral("sleep|de"),
                  QStringLiteral("focus|de")};
    QTest::newRow("another app's keyword does not count")
        << QStringLiteral("sleep") << here
        << QList<TrackedKeyword>{keyword(rivalApp, QStringLiteral("sleep"))}
        << Places{QStringLiteral("sleep|us"), QStringLiteral("sleep|us")};
    QTest::newRow("another country's keyword does not count")
        << QStringLiteral("sleep") << here
        << QList<TrackedKeyword>{keyword(ownApp, QStringLiteral("sleep"), QStringLiteral("gb"))}
        << Places{QStringLiteral("sleep|gb"), QStringLiteral("sleep|us")};
    QTest::newRow("no usable term") << QStringLiteral(" ,\t,\n\n,") << here << none << Places();
}

void TestStoreManage::addKeywords()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QStringList>, countries);
    QFETCH(QList<TrackedKeyword>, stored);
    QFETCH(Places, added);
    QVERIFY(startStore(tracking(stored)));
    m_server->on(QStringLiteral("/search"), found({9000, ownApp, rivalApp}));
    QSignalSpy changes(m_store.get(), &Store::changed);

    QCoro::waitFor(m_store->addKeywords(text, countries));

    const QList<TrackedKeyword> keywords = m_store->data().keywords;
    QCOMPARE(placesOf(keywords), added);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), added.size() - stored.size());
    for (const TrackedKeyword &k : keywords.mid(stored.size())) {
        QCOMPARE(k.appId, ownApp);
        QCOMPARE(k.history, (QList<RankPoint>{{Date::fromDateTime(monday9()).startOfDay(), 2}}));
        QCOMPARE(k.rivalRanks, (std::optional<QMap<qint64, qint64>>({{rivalApp, 3}})));
        QVERIFY(k.popularity && k.difficulty && !k.tags);
    }
    QSet<QUuid> ids;
    for (const TrackedKeyword &k : keywords)
        ids.insert(k.id);
    QCOMPARE(ids.size(), keywords.size());
    QVERIFY(m_store->pendingTerms().isEmpty());
    // The final save runs also when nothing was added.
    QVERIFY(!changes.isEmpty());
    QCOMPARE(onDisk().keywords, keywords);
}

void TestStoreManage::eachTermIsKeptAsItsCheckReturns()
{
    QVERIFY(startStore(tracking()));
    // The second search fails: its keyword is still added, with an empty history.
    m_server->onSequence(QStringLiteral("/search"),
                         {found({ownApp}, 50), FakeResponse{200, {}, {}, 50, true}});
    // What the data file holds after each save that changed it, and the terms still pending then.
    QList<QPair<Places, QStringList>> seen{{Places(), QStringList()}};
    connect(m_store.get(), &Store::changed, this, [&] {
        const Places saved = placesOf(onDisk().keywords);
        if (seen.last().first != saved)
            seen.append({saved, m_store->pendingTerms()});
    });

    auto adding = m_store->addKeywords(QStringLiteral("alpha, beta"));
    QCOMPARE(m_store->pendingTerms(), (QStringList{QStringLiteral("alpha"), QStringLiteral("beta")}));
    QCoro::waitFor(std::move(adding));

    QCOMPARE(seen, (QList<QPair<Places, QStringList>>{
                       {{}, {}},
                       {{QStringLiteral("alpha|us")}, {QStringLiteral("beta")}},
                       {{QStringLiteral("alpha|us"), QStringLiteral("beta|us")}, {}}}));
    QCOMPARE(m_store->data().keywords.first().currentRank(), 1);
    QVERIFY(m_store->data().keywords.last().history.isEmpty());
    QVERIFY(!m_store->data().keywords.last().difficulty);
}

void TestStoreManage::noSelectedAppAddsNothing()
{
    QVERIFY(startStore(tracking()));
    m_store->setSelectedAppId(std::nullopt);
    QSignalSpy changes(m_store.get(), &Store::changed);

    QCoro::waitFor(m_store->addKeywords(QStringLiteral("sleep")));

    QVERIFY(m_store->data().keywords.isEmpty());
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(changes.isEmpty());
}

namespace {
enum class During { SelectAnotherApp, RemoveTheApp, RemoveAnotherApp };
}
Q_DECLARE_METATYPE(During)

void TestStoreManage::selectionChangesDuringTheChecks_data()
{
    QTest::addColumn<During>("during");
    QTest::addColumn<Places>("added");
    QTest::addColumn<int>("searches");
    QTest::newRow("another app is selected")
        << During::SelectAnotherApp << Places{QStringLiteral("alpha|us"), QStringLiteral("beta|us")} << 2;
    QTest::newRow("the app is removed") << During::RemoveTheApp << Places() << 1;
    QTest::newRow("another app is removed")
        << During::RemoveAnotherApp << Places{QStringLiteral("alpha|us"), QStringLiteral("beta|us")} << 2;
}

void TestStoreManage::selectionChangesDuringTheChecks()
{
    QFETCH(During, during);
    QFETCH(Places, added);
    QFETCH(int, searches);
    QVERIFY(startStore(tracking()));
    m_store->setSelectedAppId(macApp);
    m_server->on(QStringLiteral("/search"), found({macApp}, 50));

    auto adding = m_store->addKeywords(QStringLiteral("alpha, beta"));
    // The first search is under way.
    switch (during) {
    case During::SelectAnotherApp:
        m_store->setSelectedAppId(ownApp);
        break;
    case During::RemoveTheApp:
        m_store->removeApp(macApp);
        break;
    case During::RemoveAnotherApp:
        m_store->removeApp(rivalApp);
        break;
    }
    QCoro::waitFor(std::move(adding));

    QCOMPARE(placesOf(m_store->data().keywords, macApp), added);
    QCOMPARE(placesOf(m_store->data().keywords), added);
    QCOMPARE(onDisk().keywords, m_store->data().keywords);
    QVERIFY(m_store->pendingTerms().isEmpty());
    const QList<ReceivedRequest> sent = m_server->requestsTo(QStringLiteral("/search"));
    QCOMPARE(sent.size(), searches);
    // The platform of the app the terms were given for.
    for (const ReceivedRequest &request : sent)
        QCOMPARE(request.query.queryItemValue(QStringLiteral("entity")), QStringLiteral("macSoftware"));
}

void TestStoreManage::storeGoneWhileAdding()
{
    QVERIFY(startStore(tracking()));
    m_server->on(QStringLiteral("/search"), found({ownApp}, 2000));
    m_server->on(hintsPath, hints({QStringLiteral("focus music")}));

    auto adding = m_store->addKeywords(QStringLiteral("alpha, beta"));
    // The onboarding of a new app checks its first starter keyword meanwhile.
    m_store->addApp(record(500, QStringLiteral("Focus Timer")), Platform::iphone, true);
    QTRY_COMPARE(m_server->requestsTo(QStringLiteral("/search")).size(), 2);
    // The requests in flight are cancelled and both end without touching the store.
    m_store.reset();
    QCoro::waitFor(std::move(adding));
    QTest::qWait(0);
}

void TestStoreManage::addAppAlreadyTracked()
{
    QVERIFY(startStore(tracking()));
    QSignalSpy changes(m_store.get(), &Store::changed);
    QSignalSpy onboarding(m_store.get(), &Store::onboardingStarted);

    m_store->addApp(record(macApp, QStringLiteral("Another name")), Platform::iphone, true);

    QCOMPARE(m_store->selectedAppId(), std::optional<qint64>(macApp));
    QCOMPARE(m_store->data().apps, tracking().apps);
    // Only the selection changed: nothing was saved.
    QCOMPARE(changes.size(), 1);
    QVERIFY(!QFileInfo::exists(m_store->url()) || onDisk().apps.isEmpty());
    QVERIFY(onboarding.isEmpty());
}

void TestStoreManage::addApp_data()
{
    QTest::addColumn<StoreApp>("added");
    QTest::addColumn<bool>("onboard");
    QTest::addColumn<QList<TrackedKeyword>>("stored");
    QTest::addColumn<Places>("starters");
    // The onboarding step announced last: while the starters are checked, and at the end.
    QTest::addColumn<std::optional<QString>>("stepWhileAdding");
    QTest::addColumn<std::optional<QString>>("step");
    constexpr qint64 newApp = 500;
    const std::optional<QString> keywordsSection(QStringLiteral("started"));
    const std::optional<QString> todaySection(QStringLiteral("finished"));
    const std::optional<QString> untouched;

    QTest::newRow("onboarding from the name's words")
        << record(newApp, QStringLiteral("Focus Timer")) << true << QList<TrackedKeyword>()
        << Places{QStringLiteral("focus|us"), QStringLiteral("timer|us"), QStringLiteral("focus timer|us"),
                  QStringLiteral("focus music|us")}
        << keywordsSection << todaySection;

    // No word of the name survives: the ideas are the description's candidates, at most ten.
    const QString description = QStringLiteral(
        "budget budget planner planner expense expense tracker tracker savings savings goals goals money "
        "money bills bills wallet wallet invoice invoice receipts receipts");
    Places candidates;
    for (const QString &term :
         StoreAPI::candidateTerms(QStringLiteral("My App Pro"), description, 20).mid(0, 10))
        candidates.append(term + QStringLiteral("|us"));
    QTest::newRow("onboarding from the description")
        << record(newApp, QStringLiteral("My App Pro"), description) << true << QList<TrackedKeyword>()
        << candidates << keywordsSection << todaySection;
    QTest::newRow("an app that already has keywords")
        << record(newApp, QStringLiteral("Focus Timer")) << true
        << QList<TrackedKeyword>{keyword(newApp, QStringLiteral("kept"))} << Places() << untouched
        << untouched;
    QTest::newRow("without onboarding") << record(newApp, QStringLiteral("Focus Timer")) << false
                                        << QList<TrackedKeyword>() << Places() << untouched << untouched;
}

void TestStoreManage::addApp()
{
    QFETCH(StoreApp, added);
    QFETCH(bool, onboard);
    QFETCH(QList<TrackedKeyword>, stored);
    QFETCH(Places, starters);
    QFETCH(std::optional<QString>, stepWhileAdding);
    QFETCH(std::optional<QString>, step);
    QVERIFY(startStore(tracking(stored)));
    m_server->on(QStringLiteral("/search"), found({added.trackId}));
    m_server->on(hintsPath, hints({QStringLiteral("focus music"), QStringLiteral("focus timer")}));
    // The onboarding step last announced: as the change reports find it while the starters are
    // checked, and in the end.
    std::optional<QString> announced, stepSeen;
    QStringList steps;
    connect(m_store.get(), &Store::onboardingStarted, this, [&] {
        announced = QStringLiteral("started");
        steps.append(*announced);
    });
    connect(m_store.get(), &Store::onboardingFinished, this, [&] {
        announced = QStringLiteral("finished");
        steps.append(*announced);
    });
    connect(m_store.get(), &Store::changed, this, [&] {
        if (!m_store->pendingTerms().isEmpty() && !stepSeen)
            stepSeen = announced;
    });
    QSignalSpy changes(m_store.get(), &Store::changed);

    m_store->addApp(added, Platform::mac, onboard);

    const TrackedApp expected{added.trackId, added.trackName, added.artworkUrl100, Platform::mac,
                              added.sellerName};
    QCOMPARE(m_store->data().apps.last(), expected);
    QCOMPARE(m_store->selectedAppId(), std::optional<qint64>(added.trackId));
    QCOMPARE(onDisk().apps, m_store->data().apps);
    // The first listing snapshot is saved when it is in.
    QTRY_VERIFY(changes.size() >= 3);
    if (step)
        QTRY_COMPARE(announced, step);
    else
        QVERIFY(!announced);

    QCOMPARE(placesOf(m_store->data().keywords, added.trackId), placesOf(stored) + starters);
    QCOMPARE(onDisk().keywords, m_store->data().keywords);
    QCOMPARE(stepSeen, stepWhileAdding);
    // Each step once, in order.
    QCOMPARE(steps, step ? (QStringList{*stepWhileAdding, *step}) : QStringList());
    for (const ReceivedRequest &request : m_server->requestsTo(QStringLiteral("/search")))
        QCOMPARE(request.query.queryItemValue(QStringLiteral("entity")), QStringLiteral("macSoftware"));
}

void TestStoreManage::starterIdeas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<QString>>("description");
    QTest::addColumn<QStringList>("hinted");
    QTest::addColumn<QStringList>("ideas");
    QTest::addColumn<QString>("seed");

    const std::optional<QString> description(
        QStringLiteral("Timer timer for focus. Focus sessions, focus sessions."));
    QStringList candidates = StoreAPI::candidateTerms(QStringLiteral("My App Pro"), description, 20);
    candidates.removeDuplicates();
    QTest::newRow("no word survives: the candidates alone")
        << QStringLiteral("My App Pro") << description << QStringList{QStringLiteral("unused")} << candidates
        << QString();
    QTest::newRow("repeated words, their pairs, then new hints")
        << QStringLiteral("Focus Timer Focus Timer") << std::optional<QString>()
        << QStringList{QStringLiteral("focus timer"), QStringLiteral("Focus Music"),
                       QStringLiteral("deep focus"), QStringLiteral("deep focus")}
        << QStringList{QStringLiteral("focus"),       QStringLiteral("timer"),
                       QStringLiteral("focus timer"), QStringLiteral("timer focus"),
                       QStringLiteral("focus timer"), QStringLiteral("Focus Music"),
                       QStringLiteral("deep focus")}
        << QStringLiteral("focus");
    QTest::newRow("cut at every character that is not a letter")
        << QStringLiteral("Deep-Work2Go für Kinder") << std::optional<QString>() << QStringList()
        << QStringList{QStringLiteral("deep"),      QStringLiteral("work"),      QStringLiteral("für"),
                       QStringLiteral("kinder"),    QStringLiteral("deep work"), QStringLiteral("work für"),
                       QStringLiteral("für kinder")}
        << QStringLiteral("deep");
    QTest::newRow("candidates after the hints")
        << QStringLiteral("Zen & Yoga for You")
        << std::optional<QString>(QStringLiteral("Calm calm breathing breathing"))
        << QStringList{QStringLiteral("yoga")}
        << QStringList{QStringLiteral("zen"), QStringLiteral("yoga"), QStringLiteral("zen yoga"),
                       QStringLiteral("calm"), QStringLiteral("breathing")}
        << QStringLiteral("zen");
}

void TestStoreManage::starterIdeas()
{
    QFETCH(QString, name);
    QFETCH(std::optional<QString>, description);
    QFETCH(QStringList, hinted);
    QFETCH(QStringList, ideas);
    QFETCH(QString, seed);
    QVERIFY(startStore(tracking()));
    m_store->setCountry(QStringLiteral("de"));
    if (!hinted.isEmpty())
        m_server->on(hintsPath, hints(hinted));

    QCOMPARE(QCoro::waitFor(m_store->starterIdeas(app(600, name), description)), ideas);

    const QList<ReceivedRequest> asked = m_server->requestsTo(hintsPath);
    QCOMPARE(asked.size(), seed.isEmpty() ? 0 : 1);
    if (!seed.isEmpty()) {
        QCOMPARE(asked.first().query.queryItemValue(QStringLiteral("term")), seed);
        QCOMPARE(asked.first().headers.value("x-apple-store-front"), QByteArray("143443,29"));
    }
}

void TestStoreManage::removeApp_data()
{
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<Ids>("apps");
    QTest::addColumn<std::optional<qint64>>("selectedBefore");
    QTest::addColumn<std::optional<qint64>>("selectedAfter");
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
    AppData data = tracking({keyword(ownApp, QStringLiteral("a")), keyword(macApp, QStringLiteral("b")),
                             keyword(ownApp, QStringLiteral("c")), keyword(rivalApp, QStringLiteral("d"))});
    data.apps.removeIf([&apps](const TrackedApp &a) { return !apps.contains(a.id); });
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
        tracking({keyword(ownApp, QStringLiteral("a")), keyword(ownApp, QStringLiteral("b"))});
    QVERIFY(startStore(data));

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
    QTest::newRow("removed only as given")
        << Tags(QStringList{QStringLiteral("core")}) << Tag() << Tag(QStringLiteral("Core"))
        << Tags(QStringList{QStringLiteral("core")});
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
    AppData data = tracking({keyword(ownApp, QStringLiteral("a")), keyword(ownApp, QStringLiteral("b")),
                             keyword(macApp, QStringLiteral("c"))});
    for (TrackedKeyword &k : data.keywords)
        k.tags = before;
    QVERIFY(startStore(data));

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
    const Date first{700000000.5}, second{700086400};

    m_store->removeMark(ownApp, first);
    QVERIFY(!m_store->data().marks);
    m_store->addMark(ownApp, first);
    m_store->addMark(ownApp, second);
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
    QTest::newRow("1.0, 1.0, 1.1") << Versions{v("1.0"), v("1.0"), v("1.1")} << Versions() << Ids{ownApp}
                                   << QList<VersionMark>{{at(2), QStringLiteral("v1.1"), ownApp}};
    QTest::newRow("an absent version is a value of its own")
        << Versions{absent, v("2.0"), absent, absent} << Versions() << Ids{ownApp}
        << QList<VersionMark>{{at(1), QStringLiteral("v2.0"), ownApp}, {at(2), QStringLiteral("v"), ownApp}};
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
    QTest::newRow("the keyword's own app, not the selected one")
        << macApp << QStringLiteral("focus") << false;
    QTest::newRow("an app no longer tracked") << qint64(42) << QStringLiteral("focus") << false;
    QTest::newRow("no words") << ownApp << QStringLiteral("  ") << true;
}

void TestStoreManage::inTitle()
{
    QFETCH(qint64, appId);
    QFETCH(QString, term);
    QFETCH(bool, inTitle);
    QVERIFY(startStore(tracking()));

    QCOMPARE(m_store->inTitle(keyword(appId, term)), inTitle);
}

QTEST_GUILESS_MAIN(TestStoreManage)
#include "tst_store_manage.moc"
