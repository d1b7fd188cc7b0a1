#include "core/http.h"
#include "core/l10n.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "settings/claude_pane.h"
#include "support/fake_http_server.h"
#include "support/recording_opener.h"
#include "ui/clamped_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

namespace {

const QString messagesPath = QStringLiteral("/v1/messages");

// A key store that keeps nothing, as a locked keyring does.
class RefusingStore : public SecretStore
{
public:
    QByteArray read(const QString &, const QString &) override { return {}; }
    bool remove(const QString &, const QString &) override { return false; }
    bool write(const QString &, const QString &, const QString &) override { return false; }
};

} // namespace

class TestClaudePane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void saveTrimsAndEmptyDeletes();
    void refusedSaveSaysSo();
    void testAnswers_data();
    void testAnswers();
    void spacesOnlyKeyIsDeletedAndTested();
    void keysPageOpens();

private:
    QLineEdit *field() { return m_pane->findChild<QLineEdit *>(QStringLiteral("claudeKeyField")); }
    QPushButton *button(const QString &name) { return m_pane->findChild<QPushButton *>(name); }
    QString status() { return m_pane->findChild<ClampedLabel *>(QStringLiteral("keyResultLabel"))->text(); }

    FakeHttpServer m_server;
    RecordingOpener m_opener;
    std::unique_ptr<ClaudePane> m_pane;
};

void TestClaudePane::initTestCase()
{
    QVERIFY(m_server.listen());
    Http::setTimeoutLimit(std::chrono::seconds(5));
    L10n::install(QStringLiteral("tr"));
}

void TestClaudePane::init()
{
    qputenv("ZARVEL_CLAUDE_URL", m_server.baseUrl().toUtf8());
    Keychain::useStore(std::make_unique<MemorySecretStore>());
    m_server.clearRequests();
    m_opener.opened.clear();
    m_pane = std::make_unique<ClaudePane>(m_opener);
}

void TestClaudePane::saveTrimsAndEmptyDeletes()
{
    QVERIFY(!button(QStringLiteral("testKeyButton"))->isEnabled());
    field()->setText(QStringLiteral(" sk-ant-abc\n"));
    button(QStringLiteral("saveKeyButton"))->click();
    QCOMPARE(Keychain::get(Keychain::claudeKey), QStringLiteral("sk-ant-abc"));
    QCOMPARE(field()->text(), QStringLiteral(" sk-ant-abc\n"));
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
    // A new pane starts from the stored key.
    QCOMPARE(ClaudePane(m_opener).findChild<QLineEdit *>(QStringLiteral("claudeKeyField"))->text(),
             QStringLiteral("sk-ant-abc"));

    field()->clear();
    button(QStringLiteral("saveKeyButton"))->click();
    QCOMPARE(Keychain::get(Keychain::claudeKey), QString());
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
}

void TestClaudePane::refusedSaveSaysSo()
{
    Keychain::useStore(std::make_unique<RefusingStore>());
    field()->setText(QStringLiteral("sk-ant-abc"));
    button(QStringLiteral("saveKeyButton"))->click();
    QCOMPARE(status(), QStringLiteral("Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi."));
    button(QStringLiteral("testKeyButton"))->click();
    QCOMPARE(status(), QStringLiteral("Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi."));
    QVERIFY(m_server.requests().isEmpty());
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
    QCOMPARE(Keychain::get(Keychain::claudeKey), QStringLiteral("sk-ant-key"));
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
    QVERIFY(Keychain::set(QStringLiteral("sk-ant-old"), Keychain::claudeKey));
    field()->setText(QStringLiteral("   "));
    QVERIFY(button(QStringLiteral("testKeyButton"))->isEnabled());
    button(QStringLiteral("testKeyButton"))->click();
    QTRY_COMPARE(status(), QStringLiteral("Claude API anahtarı yok. Ayarlar'dan (⌘,) ekle."));
    QCOMPARE(Keychain::get(Keychain::claudeKey), QString());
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
