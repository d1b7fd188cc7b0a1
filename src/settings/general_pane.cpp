/*
 * Builds the pane as one scrolling column of sections and keeps its four status rows in step with
 * what is saved. The sections are made first, because refreshStatus writes to labels that
 * statusSection creates. From then on each change of the store, the key store or the preferences,
 * and each showing of the pane, leads to refreshStatus, which reads everything again instead of
 * tracking what changed.
 */
#include "general_pane.h"

#include "core/l10n.h"
#include "core/preferences.h"
#include "core/store.h"
#include "services/app_store_connect.h"
#include "services/keychain.h"
#include "services/shortcuts.h"
#include "settings_form.h"
#include "update_settings.h"
#include "widgets/country_picker.h"
#include "widgets/language_picker.h"
#include "widgets/privacy_note.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zarvel {

GeneralPane::GeneralPane(Store &store, Keychain &keychain, Updater &updater, Relauncher &relauncher,
                         QWidget *parent)
    : QWidget(parent), m_store(store), m_keychain(keychain)
{
    // The section builders return widgets without a parent; they come to belong to the pane once
    // its layouts take them.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The update section hides itself for good when updating is off.
    layout->addWidget(
        SettingsForm::pane(QStringLiteral("generalScroll"), {basics(relauncher), new UpdateSettings(updater),
                                                             new PrivacyNote, statusSection(), shortcuts()}));
    connect(&m_store, &Store::changed, this, &GeneralPane::refreshStatus);
    // The rows show what is saved, whichever pane or window saved it.
    connect(&m_keychain, &Keychain::changed, this, &GeneralPane::refreshStatus);
    connect(&m_store.preferences(), &Preferences::changed, this, &GeneralPane::refreshStatus);
    // Fills the rows straight away, so they are not blank while the key is still to be read; the
    // read below then corrects the Claude row through the signal connected above.
    refreshStatus();
    // Its first read announces the key through `changed`.
    m_keychain.get(QString(Keychain::claudeKey));
}

QWidget *GeneralPane::basics(Relauncher &relauncher)
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("basicsSection"));
    QFormLayout *rows = SettingsForm::rows(section);
    // The language picker brings its own labelling, so it takes a whole row instead of a title and
    // a field.
    rows->addRow(new LanguagePicker(m_store.preferences(), relauncher));

    auto *country = new CountryPicker(m_store);
    country->setObjectName(QStringLiteral("defaultCountryPicker"));
    country->setAccessibleName(tx("Varsayılan ülke"));
    rows->addRow(tx("Varsayılan ülke"), country);

    // The desktop's notifications need no permission: asking has no outcome, as on a refusal.
    auto *ask = new QPushButton(tx("İzin iste"));
    ask->setObjectName(QStringLiteral("notificationPermissionButton"));
    rows->addRow(tx("Bildirimler"), ask);

    m_notice = new QCheckBox(tx("Pencere kapanınca sistem tepsisinde çalıştığını bildir"));
    m_notice->setObjectName(QStringLiteral("backgroundNoticeCheckBox"));
    // The preference says the notice is muted, the box says it is shown, so the value is negated
    // in both directions: a stored true gives an empty box, and ticking it stores false.
    m_notice->setChecked(!m_store.preferences().boolValue(QString::fromLatin1(noticeMutedKey)));
    // Connected after the box has its first state, so that opening the pane does not write the
    // preference back.
    connect(m_notice, &QCheckBox::toggled, this, [this](bool shown) {
        m_store.preferences().setValue(QString::fromLatin1(noticeMutedKey), !shown);
    });
    rows->addRow(m_notice);
    return section;
}

QWidget *GeneralPane::statusSection()
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("statusSection"), tx("Durum"));
    QFormLayout *rows = SettingsForm::rows(section);
    // These labels stay empty here; refreshStatus gives them their text, which is why they are
    // kept as members.
    m_claudeStatus = SettingsForm::status(QStringLiteral("claudeStatusLabel"));
    m_hookStatus = SettingsForm::status(QStringLiteral("webhookStatusLabel"));
    m_ascStatus = SettingsForm::status(QStringLiteral("ascStatusLabel"));
    m_syncStatus = SettingsForm::status(QStringLiteral("syncStatusLabel"));
    rows->addRow(tx("Claude AI"), m_claudeStatus);
    rows->addRow(tx("Slack / Discord"), m_hookStatus);
    rows->addRow(tx("App Store Connect"), m_ascStatus);
    rows->addRow(tx("Eşitleme"), m_syncStatus);
    return section;
}

QWidget *GeneralPane::shortcuts()
{
    QGroupBox *section = SettingsForm::section(QStringLiteral("shortcutsSection"), tx("Klavye kısayolları"));
    QFormLayout *rows = SettingsForm::rows(section);
    const QList<std::pair<QString, QKeySequence>> entries{
        {tx("Sıraları yenile"), Shortcuts::refreshAll()},
        {tx("CSV dışa aktar"), Shortcuts::exportCSV()},
        {tx("PDF rapor"), Shortcuts::exportPDF()},
        {tx("Ayarlar"), Shortcuts::settings()},
    };
    // All values share one object name, so a single row can be told apart only by its title or its
    // position.
    for (const auto &[title, keys] : entries) {
        QLabel *value = SettingsForm::status(QStringLiteral("shortcutLabel"));
        value->setText(Shortcuts::shown(keys));
        rows->addRow(title, value);
    }
    return section;
}

void GeneralPane::refreshStatus()
{
    Preferences &preferences = m_store.preferences();
    // Comes before the reads below, so that they see the preferences as they stand after the sync.
    preferences.sync();
    const QString connected = tx("Bağlı");
    const QString unset = tx("Ayarlanmadı");
    // "Connected" means here that something is saved: a Claude key, a webhook that is not empty,
    // or App Store Connect details that savedASC can return. No connection test is run for these
    // rows.
    SettingsForm::setStatus(m_claudeStatus, m_keychain.has(Keychain::claudeKey), connected, unset);
    SettingsForm::setStatus(m_hookStatus, !preferences.stringValue(QStringLiteral("webhook")).isEmpty(),
                            connected, unset);
    SettingsForm::setStatus(m_ascStatus, Insights::savedASC(preferences).has_value(), connected, unset);
    SettingsForm::setStatus(m_syncStatus, m_store.useICloud(), tx("iCloud"), tx("Yalnızca bu bilgisayar"));
}

void GeneralPane::showEvent(QShowEvent *event)
{
    // Read before the base class handles the event, so the pane appears with current values.
    refreshStatus();
    QWidget::showEvent(event);
}

} // namespace Zarvel
