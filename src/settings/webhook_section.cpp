#include "webhook_section.h"

#include "core/http.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "core/trim.h"
#include "services/webhook.h"
#include "settings_form.h"
#include "ui/clamped_label.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace Zarvel {

WebhookSection::WebhookSection(Preferences &preferences, Http::Client &http, QWidget *parent)
    : QGroupBox(tx("Slack / Discord"), parent), m_preferences(preferences), m_http(http)
{
    setObjectName(QStringLiteral("webhookSection"));
    auto *rows = new QFormLayout(this);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_preferences.sync();
    m_address = new QLineEdit(m_preferences.stringValue(QString::fromLatin1(webhookKey)));
    m_address->setObjectName(QStringLiteral("webhookField"));
    m_address->setPlaceholderText(QStringLiteral("https://hooks.slack.com/services/…"));
    m_address->setAccessibleName(tx("Webhook adresi"));
    rows->addRow(tx("Webhook adresi"), m_address);

    auto *actions = new QHBoxLayout;
    auto *save = new QPushButton(tx("Kaydet"));
    save->setObjectName(QStringLiteral("saveWebhookButton"));
    m_send = new QPushButton(tx("Deneme mesajı gönder"));
    m_send->setObjectName(QStringLiteral("sendWebhookButton"));
    m_status = SettingsForm::result(QStringLiteral("webhookResultLabel"));
    actions->addWidget(save);
    actions->addWidget(m_send);
    actions->addWidget(m_status, 1);
    rows->addRow(actions);
    rows->addRow(
        SettingsForm::note(tx("Sıra değişiklikleri, rakip uyarıları ve haftalık özet bu kanala da gider. "
                              "Mesajlar yalnız bu adrese gider.")));

    connect(save, &QPushButton::clicked, this, [this] {
        store();
        SettingsForm::showResult(m_status, tx("Kaydedildi."));
    });
    connect(m_send, &QPushButton::clicked, this, &WebhookSection::sendTest);
    const auto enableSend = [this] { m_send->setEnabled(!m_address->text().isEmpty()); };
    connect(m_address, &QLineEdit::textChanged, this, enableSend);
    enableSend();
}

QString WebhookSection::store()
{
    const QString address = trimBlanks(m_address->text());
    m_preferences.setValue(QString::fromLatin1(webhookKey), address);
    return address;
}

QCoro::Task<> WebhookSection::sendTest()
{
    // The line says what happened: sent only after the chat service took the message.
    std::optional<Http::Request> request = Webhook::request(store(), {tx("Zarvel bağlantısı çalışıyor.")});
    if (!request) {
        SettingsForm::showResult(m_status, tx("Adres https:// ile başlamalı; mesaj gönderilmedi."));
        co_return;
    }
    const Run run = m_runner.start();
    request->context = run.context();
    SettingsForm::showResult(m_status, tx("Gönderiliyor…"));
    QString outcome;
    try {
        const Http::Response response = co_await run(m_http.send(std::move(*request)));
        outcome = response.status >= 200 && response.status < 300
                      ? tx("Gönderildi.")
                      : fill(tx("Gönderilemedi (HTTP %lld)."), qint64(response.status));
    } catch (const RunEnded &) {
        co_return;
    } catch (const Error &error) {
        outcome = fill(tx("Gönderilemedi: %@"), error.message());
    }
    SettingsForm::showResult(m_status, outcome);
}

} // namespace Zarvel
