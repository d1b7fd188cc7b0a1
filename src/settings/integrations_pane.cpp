#include "integrations_pane.h"

#include "asc_section.h"
#include "mcp_section.h"
#include "settings_form.h"
#include "webhook_section.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace Zarvel {

IntegrationsPane::IntegrationsPane(Preferences &preferences, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *privacy = new QWidget;
    privacy->setObjectName(QStringLiteral("privacyNoteSlot"));
    privacy->setVisible(false);
    layout->addWidget(SettingsForm::pane(QStringLiteral("integrationsScroll"),
                                         {privacy, new MCPSection(preferences),
                                          new WebhookSection(preferences), new AscSection(preferences)}));
}

} // namespace Zarvel
