#pragma once

#include <QGroupBox>

class QLineEdit;
class QPushButton;

namespace Zarvel {

class ClampedLabel;
class ConnectionTests;
class Preferences;

// The settings section "Slack / Discord": the incoming-webhook address that change reports also go
// to, saved trimmed of spaces and tabs, and a test message whose outcome is shown as it is.
class WebhookSection : public QGroupBox
{
    Q_OBJECT

public:
    WebhookSection(Preferences &preferences, ConnectionTests &tests, QWidget *parent = nullptr);

    static constexpr auto webhookKey = "webhook";

private:
    QString store();

    Preferences &m_preferences;
    ConnectionTests &m_tests;
    QLineEdit *m_address;
    QPushButton *m_send;
    ClampedLabel *m_status;
};

} // namespace Zarvel
