#include "core/store.h"
#include "services/claude.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "services/tracker.h"
#include "support/fake_services.h"
#include "support/recording_notifier.h"
#include "support/recording_opener.h"
#include "support/store_fixture.h"
#include "today/weekly_card.h"
#include "ui/card.h"
#include "ui/markdown_text.h"
#include "ui/spinner.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 ownApp = 100;
const QString messagesPath = u"/v1/messages"_s;
const QByteArray answer =
    R"({"stop_reason":"end_turn","content":[{"type":"text","text":"## Öne çıkanlar\n- budget #4"}]})";
const QByteArray rejected =
    R"({"type":"error","error":{"type":"authentication_error","message":"invalid x-api-key"}})";

} // namespace

class TestWeeklyCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void withoutKeyOrNote();
    void writesTheFirstNote();
    void noteStaysWhenTheKeyGoes();
    void failureShowsUnderTheNoteUntilTheNextPress();
    void runOutlivesTheCard();

private:
    void start(const std::optional<QList<WeeklyNote>> &notes);
    QPushButton *button() const { return m_card->findChild<QPushButton *>(u"weeklyButton"_s); }
    QLabel *label(const QString &name) const { return m_card->findChild<QLabel *>(name); }
    QString subtitle() const { return m_card->findChild<Card *>(u"weeklyCard"_s)->subtitle(); }
    MarkdownText *note() const { return m_card->findChild<MarkdownText *>(u"weeklyNoteText"_s); }

    StoreFixture m_fixture;
    FakeHttpServer &m_server = m_fixture.server();
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    RecordingNotifier m_notifier;
    std::unique_ptr<Tracker> m_tracker;
    RecordingOpener m_opener;
    std::unique_ptr<WeeklyCard> m_card;
};

void TestWeeklyCard::initTestCase() {}

void TestWeeklyCard::init()
{
    QVERIFY(QCoro::waitFor(m_keychain.set(u"sk-ant-test"_s, Keychain::claudeKey)));
    m_server.clearRequests();
}

void TestWeeklyCard::start(const std::optional<QList<WeeklyNote>> &notes)
{
    m_card.reset();
    m_tracker.reset();
    AppData data;
    data.apps = {trackedApp(ownApp, u"Notes"_s)};
    data.keywords = {trackedKeyword(ownApp, u"budget"_s, u"us"_s)};
    data.weekly = notes;
    QVERIFY(m_fixture.start(data, ownApp));
    // The tracker asks the real Claude client, which talks to the fake server.
    m_tracker = std::make_unique<Tracker>(
        m_fixture.store(), m_fixture.net(), m_keychain, m_notifier,
        [this](QString system, QString prompt, QString effort, QPointer<QObject> context) {
            return Claude::ask(m_fixture.services().client(), m_keychain, std::move(system),
                               std::move(prompt), std::move(effort), std::move(context));
        });
    m_card = std::make_unique<WeeklyCard>(m_fixture.store(), m_tracker->weekly(), m_keychain, m_opener);
    m_card->resize(600, 300);
    m_card->show();
}

void TestWeeklyCard::withoutKeyOrNote()
{
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    start(std::nullopt);
    QCOMPARE(label(u"weeklyEmptyLabel"_s)->text(), u"Claude API anahtarı yok. Ayarlar'dan ekle."_s);
    QCOMPARE(subtitle(), u"Claude her pazartesi ilk yenilemede yazar."_s);
    QCOMPARE(button()->text(), u"Şimdi oluştur"_s);
    QVERIFY(!button()->isEnabled());
    QVERIFY(!note()->isVisible());

    // Stored in the settings while the card is open: the card follows at once.
    QVERIFY(QCoro::waitFor(m_keychain.set(u"sk-ant-test"_s, Keychain::claudeKey)));
    QVERIFY(button()->isEnabled());
    QCOMPARE(label(u"weeklyEmptyLabel"_s)->text(), u"Henüz özet yok."_s);
}

void TestWeeklyCard::writesTheFirstNote()
{
    m_server.on(messagesPath, 200, answer, 300);
    start(QList<WeeklyNote>{});
    QCOMPARE(label(u"weeklyEmptyLabel"_s)->text(), u"Henüz özet yok."_s);
    QTest::mouseClick(button(), Qt::LeftButton);
    QVERIFY(m_card->busy());
    QVERIFY(m_card->findChild<Spinner *>(u"weeklySpinner"_s)->isVisible());
    QVERIFY(!button()->isVisible());

    QTRY_VERIFY(!m_card->busy());
    QCOMPARE(m_server.requestsTo(messagesPath).size(), 1);
    QVERIFY(note()->isVisible());
    QCOMPARE(note()->text(), u"## Öne çıkanlar\n- budget #4"_s);
    QVERIFY(subtitle().startsWith(u"Claude · "_s));
    QCOMPARE(button()->text(), u"Yenile"_s);
    QVERIFY(button()->isEnabled());
    QVERIFY(!label(u"weeklyErrorLabel"_s)->isVisible());
}

void TestWeeklyCard::noteStaysWhenTheKeyGoes()
{
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    start(QList<WeeklyNote>{{Date::now(), u"**Eski** not"_s}});
    QVERIFY(note()->isVisible());
    QCOMPARE(note()->text(), u"**Eski** not"_s);
    QCOMPARE(button()->text(), u"Yenile"_s);
    QVERIFY(!button()->isEnabled());
    QVERIFY(QCoro::waitFor(m_keychain.set(u"sk-ant-test"_s, Keychain::claudeKey)));
    QVERIFY(button()->isEnabled());
    // Removed while the card is open.
    QVERIFY(QCoro::waitFor(m_keychain.set(QString(), Keychain::claudeKey)));
    QVERIFY(!button()->isEnabled());
    QVERIFY(note()->isVisible());
}

void TestWeeklyCard::failureShowsUnderTheNoteUntilTheNextPress()
{
    m_server.on(messagesPath, 401, rejected);
    start(QList<WeeklyNote>{{Date::now(), u"eski not"_s}});
    QTest::mouseClick(button(), Qt::LeftButton);
    QTRY_VERIFY(!m_card->busy());
    QCOMPARE(m_card->error(), u"API anahtarı geçersiz."_s);
    QVERIFY(label(u"weeklyErrorLabel"_s)->isVisible());
    QCOMPARE(label(u"weeklyErrorLabel"_s)->text(), u"API anahtarı geçersiz."_s);
    QCOMPARE(note()->text(), u"eski not"_s);
    QCOMPARE(m_fixture.store().data().weekly->size(), 1);

    m_server.on(messagesPath, 200, answer, 300);
    QTest::mouseClick(button(), Qt::LeftButton);
    QVERIFY(!label(u"weeklyErrorLabel"_s)->isVisible());
    QTRY_VERIFY(!m_card->busy());
    QVERIFY(!m_card->error());
    QCOMPARE(m_fixture.store().data().weekly->size(), 2);
}

void TestWeeklyCard::runOutlivesTheCard()
{
    m_server.on(messagesPath, 200, answer, 300);
    start(QList<WeeklyNote>{});
    QTest::mouseClick(button(), Qt::LeftButton);
    m_card.reset();
    QTRY_COMPARE(m_fixture.store().data().weekly->size(), 1);

    m_card = std::make_unique<WeeklyCard>(m_fixture.store(), m_tracker->weekly(), m_keychain, m_opener);
    QVERIFY(!m_card->busy());
    QCOMPARE(note()->text(), u"## Öne çıkanlar\n- budget #4"_s);
}

QTEST_MAIN(TestWeeklyCard)
#include "tst_weekly_card.moc"
