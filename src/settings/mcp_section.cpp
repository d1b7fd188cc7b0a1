/*
 * Ties three things together: a saved switch for Claude's access, the state of the Claude Desktop
 * link and a command to copy for Claude Code. The link is not remembered here but read through
 * MCPBridge by readDesktop, which sets the label and the button from it. Connecting also turns the
 * switch on, and the switch's signal saves the preference and rewrites the footer, so these follow
 * from one action.
 */
#include "mcp_section.h"

#include "core/error.h"
#include "core/l10n.h"
#include "core/preferences.h"
#include "settings_form.h"
#include "ui/ds.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Zarvel {

namespace {

// Syncs first, so the switch starts from the preferences as they stand after it.
bool enabledPreference(Preferences &preferences)
{
    preferences.sync();
    return preferences.boolValue(QString::fromLatin1(MCPBridge::enabledKey));
}

} // namespace

MCPSection::MCPSection(Preferences &preferences, QWidget *parent)
    : QGroupBox(tx("Claude bağlantısı (MCP)"), parent), m_preferences(preferences),
      m_desktop(MCPBridge::desktopState())
{
    setObjectName(QStringLiteral("mcpSection"));
    auto *rows = new QFormLayout(this);
    rows->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_enabled = new QCheckBox(tx("Claude verilerimi okuyabilir"));
    m_enabled->setObjectName(QStringLiteral("mcpEnabledCheckBox"));
    // Set before the signal is connected, so showing the saved value does not save it again.
    m_enabled->setChecked(enabledPreference(m_preferences));
    connect(m_enabled, &QCheckBox::toggled, this, &MCPSection::setEnabledPreference);
    rows->addRow(m_enabled);

    auto *desktop = new QHBoxLayout;
    m_desktopText = new QLabel;
    m_desktopText->setObjectName(QStringLiteral("desktopStateLabel"));
    m_desktopButton = new QPushButton;
    m_desktopButton->setObjectName(QStringLiteral("desktopButton"));
    desktop->addWidget(m_desktopText);
    desktop->addWidget(m_desktopButton);
    desktop->addStretch(1);
    rows->addRow(tx("Claude Desktop"), desktop);
    // The click acts on the state last read, the one the button's text was chosen for. Both
    // notConnected and outdatedPath give true, so "Güncelle" simply sets the link again; only
    // connected gives false and removes it.
    connect(m_desktopButton, &QPushButton::clicked, this,
            [this] { connectDesktop(m_desktop != MCPBridge::DesktopState::connected); });

    auto *copy = new QPushButton(tx("Komutu kopyala"));
    copy->setObjectName(QStringLiteral("copyCommandButton"));
    auto *code = new QHBoxLayout;
    code->addWidget(copy);
    code->addStretch(1);
    rows->addRow(tx("Claude Code"), code);
    connect(copy, &QPushButton::clicked, this, &MCPSection::copyCommand);

    m_message = SettingsForm::note(QString(), QStringLiteral("mcpMessageLabel"));
    m_message->setVisible(false);
    rows->addRow(m_message);
    m_footer = SettingsForm::note(QString(), QStringLiteral("mcpFooterLabel"));
    rows->addRow(m_footer);

    // Runs once the label and the button sit in the form: making a widget visible while it has no
    // parent would open it as a window of its own.
    readDesktop();
    showFooter();
}

void MCPSection::showEvent(QShowEvent *event)
{
    // The link can change outside this section while it is hidden, so the row is read again before
    // it appears.
    readDesktop();
    QGroupBox::showEvent(event);
}

void MCPSection::readDesktop()
{
    using MCPBridge::DesktopState;
    m_desktop = MCPBridge::desktopState();
    const bool outdated = m_desktop == DesktopState::outdatedPath;
    DS::setForeground(m_desktopText, outdated ? DS::caution() : DS::secondary());
    switch (m_desktop) {
    case DesktopState::notInstalled:
        // The button keeps whatever text it had, since it is hidden below in this state.
        m_desktopText->setText(tx("Yüklü değil"));
        break;
    case DesktopState::notConnected:
        // The empty text hides the label below, which leaves the button alone in the row.
        m_desktopText->clear();
        m_desktopButton->setText(tx("Bağla"));
        break;
    case DesktopState::connected:
        m_desktopText->setText(tx("Bağlı"));
        m_desktopButton->setText(tx("Bağlantıyı kaldır"));
        break;
    case DesktopState::outdatedPath:
        m_desktopText->setText(tx("Uygulamanın yeri değişti"));
        m_desktopButton->setText(tx("Güncelle"));
        break;
    }
    m_desktopText->setVisible(!m_desktopText->text().isEmpty());
    m_desktopButton->setVisible(m_desktop != DesktopState::notInstalled);
}

void MCPSection::connectDesktop(bool on)
{
    // An Error from setDesktop skips both the switch and the success message, so a failed attempt
    // to connect does not grant access.
    try {
        MCPBridge::setDesktop(on);
        // Disconnecting leaves the switch alone: the preference is separate from the Claude
        // Desktop link.
        if (on) {
            // Connecting is asking Claude to read the data: the switch follows.
            m_enabled->setChecked(true);
            showMessage(tx("Bağlandı. Claude Desktop'u kapatıp yeniden aç."));
        } else {
            showMessage(tx("Bağlantı kaldırıldı. Claude Desktop'u kapatıp yeniden aç."));
        }
    } catch (const Error &error) {
        showMessage(error.message());
    }
    // Stands after the try block, so the row shows the real state after a failure too.
    readDesktop();
}

void MCPSection::copyCommand()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(MCPBridge::claudeCodeCommand());
    showMessage(tx("Komut kopyalandı. Terminale yapıştır ve çalıştır."));
}

// Also reached from connectDesktop, through the signal of the switch. That signal comes only when
// the state changes, so connecting with the switch already on saves nothing.
void MCPSection::setEnabledPreference(bool on)
{
    m_preferences.setValue(QString::fromLatin1(MCPBridge::enabledKey), on);
    showFooter();
}

void MCPSection::showMessage(const QString &text)
{
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

// Reads the check box and not the preference, so it has to run after the box has its new state.
void MCPSection::showFooter()
{
    m_footer->setText(
        m_enabled->isChecked()
            ? tx("Claude, takip ettiğin uygulamaları, kelimeleri, sıra geçmişini ve yorumları "
                 "okuyabilir. Veriyi değiştiremez. Veri yalnız bu bilgisayardaki Claude uygulamasına gider.")
            : tx("Kapalı. Claude bağlı olsa bile Zarvel verisini okuyamaz."));
}

} // namespace Zarvel
