#pragma once

#include "core/run.h"

#include <QGroupBox>

#include <QCoroTask>

class QLineEdit;
class QPushButton;

namespace Zarvel {

class ClampedLabel;
class Preferences;
namespace Http {
class Client;
}

// The settings section "Slack / Discord": the incoming-webhook address that change reports also go
// to, saved trimmed of spaces and tabs, and a test message whose outcome is shown as it is.
class WebhookSection : public QGroupBox
{
    Q_OBJECT

public:
    WebhookSection(Preferences &preferences, Http::Client &http, QWidget *parent = nullptr);

    static constexpr auto webhookKey = "webhook";

private:
    QString store();
    QCoro::Task<> sendTest();

    Preferences &m_preferences;
    Http::Client &m_http;
    QLineEdit *m_address;
    QPushButton *m_send;
    ClampedLabel *m_status;
    // The test message; the section's end ends it.
    Runner m_runner;
};

} // namespace Zarvel
