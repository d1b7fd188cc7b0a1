#pragma once

#include "services/mcp_bridge.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Zarvel {

class Preferences;

// The settings section "Claude bağlantısı (MCP)": the switch that lets Claude read the tracked data,
// the Claude Desktop link and the Claude Code command. The Claude Desktop row is read again each
// time the section is shown and after each change.
class MCPSection : public QGroupBox
{
    Q_OBJECT

public:
    explicit MCPSection(Preferences &preferences, QWidget *parent = nullptr);

    MCPBridge::DesktopState desktop() const { return m_desktop; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readDesktop();
    void connectDesktop(bool on);
    void copyCommand();
    void setEnabledPreference(bool on);
    void showMessage(const QString &text);
    void showFooter();

    Preferences &m_preferences;
    MCPBridge::DesktopState m_desktop;
    QCheckBox *m_enabled;
    QLabel *m_desktopText;
    QPushButton *m_desktopButton;
    QLabel *m_message;
    QLabel *m_footer;
};

} // namespace Zarvel
