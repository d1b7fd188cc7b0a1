/*
 * Stacks the privacy note and the three integration sections in one scrolling column; the pane
 * holds no state and only hands its services on to them.
 */
#include "integrations_pane.h"

#include "asc_section.h"
#include "mcp_section.h"
#include "settings_form.h"
#include "webhook_section.h"
#include "widgets/privacy_note.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace Zarvel {

IntegrationsPane::IntegrationsPane(Preferences &preferences, FilePanels &panels, ConnectionTests &tests,
                                   QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order of the list is the order on screen. The sections get their parent when the column
    // takes them.
    layout->addWidget(SettingsForm::pane(QStringLiteral("integrationsScroll"),
                                         {new PrivacyNote, new MCPSection(preferences),
                                          new WebhookSection(preferences, tests),
                                          new AscSection(preferences, panels, tests)}));
}

} // namespace Zarvel
