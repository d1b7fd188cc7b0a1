/*
 * Edits one webhook address kept in the preferences and sends a test message to it on request.
 * Both buttons go through store(), so the address on screen is trimmed and saved before anything
 * else happens. Outcomes travel through ConnectionTests: saving sets the webhook line there, a
 * test is started there, and the status label follows that line.
 */
#include "webhook_section.h"

#include "core/l10n.h"
#include "core/preferences.h"
#include "core/trim.h"
#include "services/connection_tests.h"
#include "settings_form.h"
#include "ui/clamped_label.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Zarvel {

WebhookSection::WebhookSection(Preferences &preferences, ConnectionTests &tests, QWidget *parent)
    : QGroupBox(tx("Slack / Discord"), parent), m_preferences(preferences), m_tests(tests)
{
    setObjectName(QStringLiteral("webhookSection"));
    auto *rows = new QFormLayout(this);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Has to come before the read below, which fills the field with the value as it stands after
    // the sync.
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
        m_tests.setLine(ConnectionTests::Line::webhook, tx("Kaydedildi."));
    });
    // store() runs first, as the argument, so the test uses the trimmed address just saved even if
    // the save button was not pressed.
    connect(m_send, &QPushButton::clicked, this, [this] { m_tests.testWebhook(store()); });
    SettingsForm::followLine(m_status, m_tests, ConnectionTests::Line::webhook);
    const auto enableSend = [this] { m_send->setEnabled(!m_address->text().isEmpty()); };
    connect(m_address, &QLineEdit::textChanged, this, enableSend);
    // The field was filled before textChanged was connected, so the button's first state has to be
    // set by hand.
    enableSend();
}

// Returns the trimmed text it saved, so that the caller works with the same value as the
// preferences. An emptied field is saved as an empty string.
QString WebhookSection::store()
{
    const QString address = trimBlanks(m_address->text());
    m_preferences.setValue(QString::fromLatin1(webhookKey), address);
    return address;
}

} // namespace Zarvel
