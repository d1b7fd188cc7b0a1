#include "core/http.h"
#include "core/l10n.h"
#include "services/asc_probe.h"
#include "services/connection_tests.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "settings/claude_pane.h"
#include "support/fake_secret_store.h"
#include "support/fake_services.h"
#include "support/recording_opener.h"
#include "support/settle.h"
#include "support/test_env.h"
#include "ui/clamped_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {

const QString messagesPath = QStringLiteral("/v1/messages");

} // namespace

class TestClaudePane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void saveTrimsAndEmptyDeletes();
    void refusedSaveSaysSo();
    void storedKeyArrivesLater();
    void closedPaneLeavesTheTestRunning_data();
    void closedPaneLeavesTheTestRunning();
    void testAnswers_data();
    void testAnswers();
    void spacesOnlyKeyIsDeletedAndTested();
    void keysPageOpens();

private:
    QLineEdit *field() { return m_pane->findChild<QLineEdit *>(QStringLiteral("claudeKeyField")); }
    QPushButton *button(const QString &name) { return m_pane->findChild<QPushButton *>(name); }
    // A keychain over `store` from now on; the pane made over the earlier one goes first.
    void useStore(std::unique_ptr<SecretStore> store)
    {
        m_pane.reset();
        m_tests.reset();
        m_keychain = std::make_unique<Keychain>(*store);
        m_secrets = std::move(store);
        m_tests = std::make_unique<ConnectionTests>(m_home.preferences(), Net{m_services.client()},
                                                    *m_keychain, m_probe);
    }
    std::unique_ptr<ClaudePane> makePane()
    {
        return std::make_unique<ClaudePane>(*m_keychain, *m_tests, m_opener);
    }
    // A key store that answers through the event loop, now used by the keychain.
    FakeSecretStore &laterStore()
    {
        auto store = std::make_unique<FakeSecretStore>();
        FakeSecretStore &later = *store;
        useStore(std::move(store));
        return later;
    }
    QString status() { return m_pane->findChild<ClampedLabel *>(QStringLiteral("keyResultLabel"))->text(); }

    FakeServices m_services;
    FakeHttpServer &m_server = m_services.server();
    RecordingOpener m_opener;
    TempHome m_home;
    AscProbe m_probe;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<Keychain> m_keychain;
    std::unique_ptr<ConnectionTests> m_tests;
    std::unique_ptr<ClaudePane> m_pane;
};

void TestClaudePane::initTestCase()
{
    m_services.client().setTimeoutLimit(std::chrono::seconds(5));
    L10n::install(QStringLiteral("tr"));
}

void TestClaudePane::init()
{
    useStore(std::make_unique<MemorySecretStore>());
    m_server.clearRequests();
    m_opener.opened.clear();
    m_pane = makePane();
}

void TestClaudePane::saveTrimsAndEmptyDeletes()
{
    QVERIFY(!button(QStringLiteral("testKeyButton"))->isEnabled());
    field()->setText(QStringLiteral(" sk-ant-abc\n"));
    button(QStringLiteral("saveKeyButton"))->click();
    QCOMPARE(QCoro::waitFor(m_keychain->get(Keychain::claudeKey)), QStringLiteral("sk-ant-abc"));
    QCOMPARE(field()->text(), QStringLiteral(" sk-ant-abc\n"));
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
    // A new pane starts from the stored key.
    QCOMPARE(makePane()->findChild<QLineEdit *>(QStringLiteral("claudeKeyField"))->text(),
             QStringLiteral("sk-ant-abc"));

    field()->clear();
    button(QStringLiteral("saveKeyButton"))->click();
    QCOMPARE(QCoro::waitFor(m_keychain->get(Keychain::claudeKey)), QString());
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
}

void TestClaudePane::refusedSaveSaysSo()
{
    // A key store that keeps nothing, as a locked keyring does.
    FakeSecretStore &refusing = laterStore();
    refusing.refuseRemove = true;
    refusing.refuseWrite = true;
    m_pane = makePane();
    QTRY_COMPARE(refusing.waiting(), 0);
    const QString refused = QStringLiteral("Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi.");
    field()->setText(QStringLiteral("sk-ant-abc"));
    button(QStringLiteral("saveKeyButton"))->click();
    QTRY_COMPARE(status(), refused);

    m_tests->setLine(ConnectionTests::Line::claude, QString());
    QPushButton *test = button(QStringLiteral("testKeyButton"));
    test->click();
    QVERIFY(!test->isEnabled());
    QTRY_COMPARE(status(), refused);
    QVERIFY(test->isEnabled());
    QVERIFY(m_server.requests().isEmpty());
}

// The stored key reaches the field through the event loop unless the user typed first, and a pane
// closed before the answer is left alone.
void TestClaudePane::storedKeyArrivesLater()
{
    FakeSecretStore &secrets = laterStore();
    secrets.items.insert({QStringLiteral("Zarvel"), QString(Keychain::claudeKey)}, "sk-ant-stored");
    secrets.held = true;

    m_pane = makePane();
    QCOMPARE(field()->text(), QString());
    QCOMPARE(secrets.waiting(), 1);
    secrets.release();
    QTRY_COMPARE(field()->text(), QStringLiteral("sk-ant-stored"));

    FakeSecretStore &fresh = laterStore();
    fresh.items.insert({QStringLiteral("Zarvel"), QString(Keychain::claudeKey)}, "sk-ant-stored");
    m_pane = makePane();
    QTest::keyClicks(field(), QStringLiteral("sk-typed"));
    QTRY_COMPARE(fresh.waiting(), 0);
    QCOMPARE(field()->text(), QStringLiteral("sk-typed"));

    FakeSecretStore &closing = laterStore();
    m_pane = makePane();
    QCOMPARE(closing.waiting(), 1);
    m_pane.reset();
    QTRY_COMPARE(closing.waiting(), 0);
}

void TestClaudePane::closedPaneLeavesTheTestRunning_data()
{
    QTest::addColumn<bool>("whileStoring");
    QTest::newRow("while the key is stored") << true;
    QTest::newRow("with the prompt out") << false;
}

// Closing the settings does not stop a test: it runs to its end, and the next pane shows how it went.
void TestClaudePane::closedPaneLeavesTheTestRunning()
{
    QFETCH(bool, whileStoring);
    m_server.on(messagesPath, 200, R"({"content":[{"type":"text","text":"OK"}]})");
    FakeSecretStore &secrets = laterStore();
    m_pane = makePane();
    QTRY_COMPARE(secrets.waiting(), 0);
    secrets.held = whileStoring;
    m_server.setHolding(!whileStoring);
    field()->setText(QStringLiteral("sk-ant-new"));
    button(QStringLiteral("testKeyButton"))->click();
    if (whileStoring)
        QCOMPARE(secrets.waiting(), 1);
    else
        QTRY_COMPARE(m_server.heldCount(), 1);
    m_pane.reset();

    secrets.held = false;
    secrets.release();
    m_server.setHolding(false);
    m_server.release();
    QTRY_VERIFY(!m_tests->testingClaude());
    QCOMPARE(secrets.items.value({QStringLiteral("Zarvel"), QString(Keychain::claudeKey)}),
             QByteArray("sk-ant-new"));
    QCOMPARE(m_server.requests().size(), 1);
    m_pane = makePane();
    QCOMPARE(status(), QStringLiteral("Bağlantı çalışıyor."));
    QVERIFY(button(QStringLiteral("testKeyButton"))->isEnabled());
}

void TestClaudePane::testAnswers_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");
    QTest::newRow("works") << 200 << QByteArray(R"({"content":[{"type":"text","text":"OK"}]})")
                           << QStringLiteral("Bağlantı çalışıyor.");
    QTest::newRow("refused key") << 401 << QByteArray(R"({"error":{"message":"invalid x-api-key"}})")
                                 << QStringLiteral("API anahtarı geçersiz.");
    QTest::newRow("rate limit") << 429 << QByteArray("{}")
                                << QStringLiteral("İstek sınırı doldu. Biraz sonra tekrar dene.");
}

void TestClaudePane::testAnswers()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    m_server.on(messagesPath, FakeResponse{httpStatus, body, {}, 100, false});
    field()->setText(QStringLiteral("sk-ant-key\t"));
    QPushButton *test = button(QStringLiteral("testKeyButton"));
    test->click();
    QCOMPARE(QCoro::waitFor(m_keychain->get(Keychain::claudeKey)), QStringLiteral("sk-ant-key"));
    QVERIFY(!test->isEnabled());
    QVERIFY(!m_pane->findChild<QWidget *>(QStringLiteral("keyTestSpinner"))->isHidden());
    QTRY_COMPARE(status(), shown);
    QVERIFY(test->isEnabled());
    QVERIFY(m_pane->findChild<QWidget *>(QStringLiteral("keyTestSpinner"))->isHidden());
    QCOMPARE(m_server.requests().size(), 1);
    QCOMPARE(m_server.requests().first().headers.value("x-api-key"), QByteArray("sk-ant-key"));
}

void TestClaudePane::spacesOnlyKeyIsDeletedAndTested()
{
    QVERIFY(QCoro::waitFor(m_keychain->set(QStringLiteral("sk-ant-old"), Keychain::claudeKey)));
    field()->setText(QStringLiteral("   "));
    QVERIFY(button(QStringLiteral("testKeyButton"))->isEnabled());
    button(QStringLiteral("testKeyButton"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Claude API anahtarı yok. Ayarlar'dan (Ctrl+,) ekle."));
    QCOMPARE(QCoro::waitFor(m_keychain->get(Keychain::claudeKey)), QString());
    QVERIFY(m_server.requests().isEmpty());
}

void TestClaudePane::keysPageOpens()
{
    button(QStringLiteral("getKeyButton"))->click();
    QCOMPARE(m_opener.opened, QList<QUrl>{ClaudePane::keysPage()});
    QCOMPARE(ClaudePane::keysPage().path(), QStringLiteral("/settings/keys"));
    QCOMPARE(ClaudePane::keysPage().scheme(), QStringLiteral("https"));
}

QTEST_MAIN(TestClaudePane)
#include "tst_claude_pane.moc"
