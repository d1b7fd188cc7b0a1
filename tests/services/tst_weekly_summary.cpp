#include "core/data_file.h"
#include "core/l10n.h"
#include "core/store.h"
#include "services/claude.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "services/weekly_summary.h"
#include "support/coro.h"
#include "support/data_fixture.h"
#include "support/fake_ai.h"
#include "support/fake_clock.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Zarvel;
using namespace Zarvel::Test;

Q_DECLARE_METATYPE(QList<TrackedKeyword>)

class TestWeeklySummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void prompt_data();
    void prompt();
    void lastWeekIsSixDaysBack_data();
    void lastWeekIsSixDaysBack();
    void keepsTwelveNotes_data();
    void keepsTwelveNotes();
    void failedRequestChangesNothing();
    void throughTheClaudeClient();
    void endsWithTheSummary();

private:
    // A store on the fake clock holding `data`, and its weekly summary asking through `ask`.
    void startStore(const AppData &data, const QDateTime &now, AskAi ask);
    // The scripted AI service.
    AskAi fakeAi();

    // Made first and gone last: the stores hold its client.
    FakeServices m_services;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<Store> m_store;
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    FakeAi m_ai;
    std::unique_ptr<WeeklySummary> m_weekly;
};

namespace {

constexpr qint64 ownApp = 100;
// A Monday with no change of daylight-saving time in the week before it.
const QDate monday(2024, 2, 5);

const QString advisor = QStringLiteral(
    "You are an experienced App Store Optimization (ASO) expert. Give short, actionable advice. Reply in %1. "
    "Apple rules: title max 30, subtitle max 30, keyword field max 100 characters; keyword field is "
    "comma-separated single words with no spaces; do not repeat words from the title or subtitle in the "
    "keyword field; do not use competitor brand names. Base your advice on the given data; if data is "
    "missing, say so instead of guessing. Use Markdown headings and bullet points.");
const QString request = QStringLiteral(
    "Write an ASO summary of the last week. At most 150 words. Use these headings, translated to the reply "
    "language: **Highlights**, **Risks**, **Do this week** (3 bullets).\n"
    "App | keyword | country | rank today | rank last week\n");

Date dayStart(QDate day)
{
    return Date::fromDateTime(day.startOfDay());
}

TrackedKeyword keyword(qint64 appId, const QString &term, const QString &country,
                       const QList<RankPoint> &history)
{
    TrackedKeyword k = trackedKeyword(appId, term, country);
    k.history = history;
    return k;
}

AppData tracking(const QList<TrackedKeyword> &keywords)
{
    AppData data;
    data.apps = {trackedApp(ownApp, QStringLiteral("Notes - Budget Planner"))};
    data.keywords = keywords;
    return data;
}

QList<WeeklyNote> notes(int count)
{
    QList<WeeklyNote> list;
    for (int i = 0; i < count; ++i)
        list.append({dayStart(monday.addDays(7 * (i - count))), QStringLiteral("note %1").arg(i)});
    return list;
}

// make() with a value, for Outcome.
QCoro::Task<bool> weeklyNote(WeeklySummary *weekly)
{
    co_await weekly->make();
    co_return true;
}

} // namespace

void TestWeeklySummary::init()
{
    m_home = std::make_unique<TempHome>();
    m_ai = FakeAi();
}

void TestWeeklySummary::cleanup()
{
    m_weekly.reset();
    m_store.reset();
    m_home.reset();
    L10n::install(QStringLiteral("tr"));
}

void TestWeeklySummary::startStore(const AppData &data, const QDateTime &now, AskAi ask)
{
    m_weekly.reset();
    m_store = std::make_unique<Store>(m_home->preferences());
    m_store->setClock(std::make_unique<FakeClock>(now));
    m_store->mutableData() = data;
    m_weekly = std::make_unique<WeeklySummary>(*m_store, m_keychain, std::move(ask));
}

AskAi TestWeeklySummary::fakeAi()
{
    return [this](QString system, QString prompt, QString effort, QPointer<QObject>) {
        return m_ai.ask(std::move(system), std::move(prompt), std::move(effort));
    };
}

void TestWeeklySummary::prompt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<TrackedKeyword>>("keywords");
    QTest::addColumn<QString>("replyIn");
    QTest::addColumn<QString>("table");
    QTest::newRow("no keywords") << QStringLiteral("tr") << QList<TrackedKeyword>()
                                 << QStringLiteral("Turkish") << QString();
    const auto daysAgo = [](int days) { return dayStart(monday.addDays(-days)); };
    const QList<TrackedKeyword> keywords{
        keyword(ownApp, QStringLiteral("budget"), QStringLiteral("us"),
                {{daysAgo(8), 12}, {daysAgo(7), 9}, {daysAgo(6), 7}, {daysAgo(1), 5}, {daysAgo(0), 4}}),
        keyword(ownApp, QStringLiteral("planner"), QStringLiteral("de"),
                {{daysAgo(10), {}}, {daysAgo(0), {}}}),
        keyword(ownApp, QStringLiteral("added lately"), QStringLiteral("us"),
                {{daysAgo(3), 5}, {daysAgo(0), 3}}),
        keyword(42, QStringLiteral("sleep"), QStringLiteral("gb"), {}),
    };
    const QString table = QStringLiteral("Notes - Budget Planner | budget | us | 4 | 7\n"
                                         "Notes - Budget Planner | planner | de | 200+ | 200+\n"
                                         "Notes - Budget Planner | added lately | us | 3 | 200+\n"
                                         "42 | sleep | gb | 200+ | 200+");
    QTest::newRow("every app and country, in stored order")
        << QStringLiteral("en") << keywords << QStringLiteral("English") << table;
    QTest::newRow("Spanish interface") << QStringLiteral("es") << keywords.mid(0, 1)
                                       << QStringLiteral("Spanish") << table.section(u'\n', 0, 0);
}

void TestWeeklySummary::prompt()
{
    QFETCH(QString, language);
    QFETCH(QList<TrackedKeyword>, keywords);
    QFETCH(QString, replyIn);
    QFETCH(QString, table);
    L10n::install(language);
    startStore(tracking(keywords), QDateTime(monday, QTime(9, 0)), fakeAi());

    QCoro::waitFor(m_weekly->make());

    QCOMPARE(m_ai.asked.size(), 1);
    QCOMPARE(m_ai.asked.first().system, advisor.arg(replyIn));
    QCOMPARE(m_ai.asked.first().prompt, request + table);
    QCOMPARE(m_ai.asked.first().effort, QStringLiteral("low"));
}

void TestWeeklySummary::lastWeekIsSixDaysBack_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("lastWeek");
    // The point of n days ago holds the rank n + 1.
    QTest::newRow("just after midnight") << QTime(0, 0, 1) << QStringLiteral("7");
    QTest::newRow("in the morning") << QTime(9, 30) << QStringLiteral("7");
    QTest::newRow("before midnight") << QTime(23, 59, 59) << QStringLiteral("7");
    QTest::newRow("at midnight: the point must be older") << QTime(0, 0) << QStringLiteral("8");
}

void TestWeeklySummary::lastWeekIsSixDaysBack()
{
    QFETCH(QTime, time);
    QFETCH(QString, lastWeek);
    QList<RankPoint> history;
    for (int daysAgo = 20; daysAgo >= 0; --daysAgo)
        history.append({dayStart(monday.addDays(-daysAgo)), daysAgo + 1});
    startStore(tracking({keyword(ownApp, QStringLiteral("budget"), QStringLiteral("us"), history)}),
               QDateTime(monday, time), fakeAi());

    QCoro::waitFor(m_weekly->make());

    QCOMPARE(m_ai.asked.first().prompt.section(u'\n', -1),
             QStringLiteral("Notes - Budget Planner | budget | us | 1 | ") + lastWeek);
}

void TestWeeklySummary::keepsTwelveNotes_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("dropped");
    QTest::newRow("the first note") << -1 << 0;
    QTest::newRow("the twelfth note") << 11 << 0;
    QTest::newRow("the thirteenth note: the oldest goes") << 12 << 1;
}

void TestWeeklySummary::keepsTwelveNotes()
{
    QFETCH(int, before);
    QFETCH(int, dropped);
    AppData data = tracking({});
    if (before >= 0)
        data.weekly = notes(before);
    m_ai.answer = QStringLiteral("## Öne çıkanlar\n- *budget* yükseldi\n");
    const QDateTime now(monday, QTime(9, 0));
    startStore(data, now, fakeAi());

    QCoro::waitFor(m_weekly->make());

    QList<WeeklyNote> expected = data.weekly.value_or(QList<WeeklyNote>()).mid(dropped);
    expected.append({Date::fromDateTime(now), QStringLiteral("## Öne çıkanlar\n- *budget* yükseldi\n")});
    QCOMPARE(m_store->data().weekly, std::optional<QList<WeeklyNote>>(expected));
    m_store->flush();
    QCOMPARE(DataFile::read(m_store->url()).data->weekly, m_store->data().weekly);
}

void TestWeeklySummary::failedRequestChangesNothing()
{
    AppData data = tracking({});
    data.weekly = notes(2);
    m_ai.askFails = true;
    startStore(data, QDateTime(monday, QTime(9, 0)), fakeAi());
    QSignalSpy changes(m_store.get(), &Store::changed);

    const Outcome<bool> outcome = outcomeOf(weeklyNote(m_weekly.get()));

    QCOMPARE(outcome.errorAs<Error>()->message(), QStringLiteral("no answer"));
    QCOMPARE(m_store->data(), data);
    QVERIFY(changes.isEmpty());
}

void TestWeeklySummary::throughTheClaudeClient()
{
    FakeHttpServer &server = m_services.server();
    QVERIFY(QCoro::waitFor(m_keychain.set(QStringLiteral("sk-ant-test"), Keychain::claudeKey)));
    server.on(
        QStringLiteral("/v1/messages"), 200,
        R"({"stop_reason":"end_turn","content":[{"type":"text","text":"**Highlights**\n- budget #4"}]})");
    const AppData data = tracking({keyword(ownApp, QStringLiteral("budget"), QStringLiteral("us"), {})});
    startStore(data, QDateTime(monday, QTime(9, 0)),
               [this](QString system, QString prompt, QString effort, QPointer<QObject>) {
                   return Claude::ask(m_services.client(), m_keychain, std::move(system), std::move(prompt),
                                      std::move(effort));
               });

    QCoro::waitFor(m_weekly->make());

    QCOMPARE(m_store->data().weekly->size(), 1);
    QCOMPARE(m_store->data().weekly->first().text, QStringLiteral("**Highlights**\n- budget #4"));
    QCOMPARE(server.requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(server.requests().first().body).object();
    QCOMPARE(body.value(QStringLiteral("system")).toString(), advisor.arg(QStringLiteral("Turkish")));
    QCOMPARE(
        body.value(QStringLiteral("output_config")).toObject().value(QStringLiteral("effort")).toString(),
        QStringLiteral("low"));
    QVERIFY(body.value(QStringLiteral("messages"))
                .toArray()
                .first()
                .toObject()
                .value(QStringLiteral("content"))
                .toString()
                .endsWith(QStringLiteral("\nNotes - Budget Planner | budget | us | 200+ | 200+")));

    // Without a key the client fails at once and the notes stay as they were.
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    const Outcome<bool> outcome = outcomeOf(weeklyNote(m_weekly.get()));
    QCOMPARE(outcome.errorAs<Claude::APIError>()->message(),
             QStringLiteral("Claude API anahtarı yok. Ayarlar'dan (Ctrl+,) ekle."));
    QCOMPARE(m_store->data().weekly->size(), 1);
    QCOMPARE(server.requests().size(), 1);
}

// The note's request runs on the summary's own run: the summary's end cancels the request in flight,
// the caller learns that the run ended, and nothing is kept.
void TestWeeklySummary::endsWithTheSummary()
{
    FakeHttpServer &server = m_services.server();
    QVERIFY(QCoro::waitFor(m_keychain.set(QStringLiteral("sk-ant-test"), Keychain::claudeKey)));
    server.on(QStringLiteral("/v1/messages"), 200,
              R"({"stop_reason":"end_turn","content":[{"type":"text","text":"late"}]})");
    server.setHolding(true);
    startStore(tracking({keyword(ownApp, QStringLiteral("budget"), QStringLiteral("us"), {})}),
               QDateTime(monday, QTime(9, 0)),
               [this](QString system, QString prompt, QString effort, QPointer<QObject> context) {
                   return Claude::ask(m_services.client(), m_keychain, std::move(system), std::move(prompt),
                                      std::move(effort), std::move(context));
               });

    QCoro::Task<bool> task = weeklyNote(m_weekly.get());
    QTRY_COMPARE(server.heldCount(), 1);
    m_weekly.reset();
    const Outcome<bool> outcome = outcomeOf(std::move(task));
    QVERIFY(outcome.errorAs<RunEnded>());
    server.release();
    settle();
    QVERIFY(!m_store->data().weekly);
}

QTEST_GUILESS_MAIN(TestWeeklySummary)
#include "tst_weekly_summary.moc"
