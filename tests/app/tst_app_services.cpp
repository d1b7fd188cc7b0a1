#include "app/app_services.h"
#include "core/l10n.h"
#include "services/claude.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "support/coro.h"

#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestAppServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void keyComesFromTheKeychain();
    void askGoesToClaude();
};

void TestAppServices::init()
{
    Keychain::useStore(std::make_unique<MemorySecretStore>());
    L10n::install(QStringLiteral("tr"));
}

void TestAppServices::keyComesFromTheKeychain()
{
    AppServices services;
    QCOMPARE(services.apiKey(), QString());
    QVERIFY(Keychain::set(QStringLiteral("sk-ant-test"), Keychain::claudeKey));
    QCOMPARE(services.apiKey(), QStringLiteral("sk-ant-test"));
}

void TestAppServices::askGoesToClaude()
{
    // Without a key the Claude client fails at once with its own error and sends nothing.
    AppServices services;
    const Outcome<QString> outcome =
        outcomeOf(services.ask(QStringLiteral("system"), QStringLiteral("prompt"), QStringLiteral("low")));
    const std::optional<Claude::APIError> error = outcome.errorAs<Claude::APIError>();
    QVERIFY(error);
    QCOMPARE(error->message(), QString::fromUtf8("Claude API anahtarı yok. Ayarlar'dan (⌘,) ekle."));
}

QTEST_GUILESS_MAIN(TestAppServices)
#include "tst_app_services.moc"
