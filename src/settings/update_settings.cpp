/*
 * Builds a group box that mirrors an Updater: the check box and the button take their state from
 * it, follow its change signals and send toggles and clicks straight back. The group keeps no
 * update state of its own. Its visibility depends on the updater's isActive(), applied at the end
 * of construction and again on each setVisible() call.
 */
#include "update_settings.h"

#include "core/app_info.h"
#include "core/l10n.h"
#include "services/updater.h"
#include "ui/ds.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace Zarvel {

UpdateSettings::UpdateSettings(Updater &updater, QWidget *parent)
    : QGroupBox(tx("Güncelleme"), parent), m_updater(updater),
      m_automatic(new QCheckBox(tx("Güncellemeleri otomatik denetle"), this)),
      m_checkNow(new QPushButton(tx("Şimdi denetle"), this))
{
    setObjectName(QStringLiteral("updateSettingsGroupBox"));
    auto *form = new QFormLayout(this);
    m_automatic->setObjectName(QStringLiteral("automaticCheckBox"));
    // Set before toggled is connected below, so that showing the initial state is not sent back to
    // the updater as a user's choice.
    m_automatic->setChecked(updater.automatic());
    connect(m_automatic, &QCheckBox::toggled, &updater, &Updater::setAutomatic);
    // Closes a loop with the connection above. It ends by itself, because setChecked emits toggled
    // only when the state really changes.
    connect(&updater, &Updater::automaticChanged, m_automatic, &QCheckBox::setChecked);
    form->addRow(m_automatic);

    m_checkNow->setObjectName(QStringLiteral("checkNowButton"));
    m_checkNow->setEnabled(updater.canCheck());
    connect(&updater, &Updater::canCheckChanged, m_checkNow, &QPushButton::setEnabled);
    connect(m_checkNow, &QPushButton::clicked, &updater, &Updater::checkForUpdates);
    auto *version = new QLabel(fill(tx("Sürüm %@"), AppInfo::version()), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    form->addRow(version, m_checkNow);

    auto *footnote =
        new QLabel(fill(tx("Zarvel günde bir kez %@ adresinden yalnız sürüm bilgisini okur. Kişisel "
                           "veri gönderilmez."),
                        updater.feed().host()),
                   this);
    footnote->setObjectName(QStringLiteral("footnoteLabel"));
    footnote->setTextFormat(Qt::PlainText);
    footnote->setWordWrap(true);
    footnote->setFont(DS::font(DS::TextStyle::Callout));
    DS::setForeground(footnote, DS::secondary());
    form->addRow(footnote);
    if (!updater.isActive())
        QGroupBox::setVisible(false);
}

// Turns a request to show into a hide while the updater is inactive.
void UpdateSettings::setVisible(bool visible)
{
    // A parent showing its children does not bring back a section that has nothing to offer.
    QGroupBox::setVisible(visible && m_updater.isActive());
}

} // namespace Zarvel
