#include "core/http.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "services/asc_probe.h"
#include "services/connection_tests.h"
#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "settings/webhook_section.h"
#include "support/fake_services.h"
#include "support/settle.h"
#include "support/test_env.h"
#include "ui/clamped_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Zarvel;
using namespace Zarvel::Test;

class TestWebhookSection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void savedTrimmedOfSpacesAndTabs();
    void sentOnlyAfterTheServiceTookIt_data();
    void sentOnlyAfterTheServiceTookIt();
    void unreachableAddressSaysSo();
    void plainHttpIsRefusedAndNothingSent();

private:
    QLineEdit *field() { return m_section->findChild<QLineEdit *>(QStringLiteral("webhookField")); }
    QPushButton *button(const QString &name) { return m_section->findChild<QPushButton *>(name); }
    QString status()
    {
        return m_section->findChild<ClampedLabel *>(QStringLiteral("webhookResultLabel"))->text();
    }
    QString stored() { return m_home->preferences().stringValue(QStringLiteral("webhook")); }

    QTemporaryDir m_caDir;
    // The chat service over https, with a certificate the client trusts.
    std::unique_ptr<FakeServices> m_services;
    FakeHttpServer *m_tls = nullptr;
    FakeHttpServer m_plain;
    std::unique_ptr<TempHome> m_home;
    MemorySecretStore m_secrets;
    Keychain m_keychain{m_secrets};
    AscProbe m_probe;
    std::unique_ptr<ConnectionTests> m_tests;
    std::unique_ptr<WebhookSection> m_section;
};

void TestWebhookSection::initTestCase()
{
    const QString caFile = m_caDir.filePath(QStringLiteral("ca.pem"));
    m_services = std::make_unique<FakeServices>(makeTlsIdentity(caFile));
    m_tls = &m_services->server();
    QVERIFY(m_plain.listen());
    m_services->client().setTimeoutLimit(std::chrono::seconds(5));
    L10n::install(QStringLiteral("tr"));
}

void TestWebhookSection::init()
{
    m_home = std::make_unique<TempHome>();
    m_tls->clearRequests();
    m_plain.clearRequests();
    m_tests = std::make_unique<ConnectionTests>(m_home->preferences(), Net{m_services->client()}, m_keychain,
                                                m_probe);
    m_section = std::make_unique<WebhookSection>(m_home->preferences(), *m_tests);
}

void TestWebhookSection::cleanup()
{
    m_section.reset();
    m_tests.reset();
    m_home.reset();
}

void TestWebhookSection::savedTrimmedOfSpacesAndTabs()
{
    QVERIFY(!button(QStringLiteral("sendWebhookButton"))->isEnabled());
    field()->setText(QStringLiteral("\t https://hooks.example/T0 \t\n"));
    QVERIFY(button(QStringLiteral("sendWebhookButton"))->isEnabled());
    button(QStringLiteral("saveWebhookButton"))->click();
    // Only spaces and tabs go: the line break at the end stays.
    QCOMPARE(stored(), QStringLiteral("https://hooks.example/T0 \t\n"));
    QCOMPARE(status(), QStringLiteral("Kaydedildi."));
    QCOMPARE(WebhookSection(m_home->preferences(), *m_tests)
                 .findChild<QLineEdit *>(QStringLiteral("webhookField"))
                 ->text(),
             stored());

    field()->setText(QStringLiteral("  "));
    button(QStringLiteral("saveWebhookButton"))->click();
    QCOMPARE(m_home->preferences().value(QStringLiteral("webhook")), QJsonValue(QString()));
}

void TestWebhookSection::sentOnlyAfterTheServiceTookIt_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("200") << FakeResponse{200, "ok", {}, 50, false} << QStringLiteral("Gönderildi.");
    QTest::newRow("204") << FakeResponse{204, "", {}, 0, false} << QStringLiteral("Gönderildi.");
    QTest::newRow("404") << FakeResponse{404, "no_service", {}, 0, false}
                         << QStringLiteral("Gönderilemedi (HTTP 404).");
}

void TestWebhookSection::sentOnlyAfterTheServiceTookIt()
{
    QFETCH(FakeResponse, answer);
    QFETCH(QString, shown);
    m_tls->on(QStringLiteral("/services/T0"), answer);
    field()->setText(u'\t' + m_tls->baseUrl() + QStringLiteral("/services/T0"));
    button(QStringLiteral("sendWebhookButton"))->click();
    QCOMPARE(stored(), m_tls->baseUrl() + QStringLiteral("/services/T0"));
    QTRY_VERIFY(status() != QStringLiteral("Gönderiliyor…"));
    QVERIFY2(status().startsWith(shown), qPrintable(status()));
    QCOMPARE(m_tls->requestsTo(QStringLiteral("/services/T0")).size(), 1);
    QCOMPARE(m_tls->requests().first().body,
             QByteArray(R"({"text":"*Zarvel*\nZarvel bağlantısı çalışıyor."})"));
}

void TestWebhookSection::unreachableAddressSaysSo()
{
    // Nothing listens on the discard port.
    field()->setText(QStringLiteral("https://127.0.0.1:9/services/T0"));
    button(QStringLiteral("sendWebhookButton"))->click();
    QTRY_VERIFY(status() != QStringLiteral("Gönderiliyor…"));
    QVERIFY2(status().startsWith(u"Gönderilemedi: "), qPrintable(status()));
}

void TestWebhookSection::plainHttpIsRefusedAndNothingSent()
{
    m_plain.setFallback(FakeResponse{200, "ok", {}, 0, false});
    field()->setText(m_plain.baseUrl() + QStringLiteral("/hook"));
    button(QStringLiteral("sendWebhookButton"))->click();
    QCOMPARE(status(), QStringLiteral("Adres https:// ile başlamalı; mesaj gönderilmedi."));
    Zarvel::Test::settle();
    QVERIFY(m_plain.requests().isEmpty());
    QCOMPARE(stored(), m_plain.baseUrl() + QStringLiteral("/hook"));
}

QTEST_MAIN(TestWebhookSection)
#include "tst_webhook_section.moc"
