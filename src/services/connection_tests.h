#pragma once

#include "core/net.h"
#include "core/run.h"
#include "services/app_store_connect.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

namespace Zarvel {

class AscProbe;
class Keychain;
class Preferences;

// The settings' connection tests and the result lines they share with their sections' saves: the
// Claude key, the chat webhook and App Store Connect. A test runs to its end whether the settings
// are open or not, and its outcome stays on its line for the next look.
class ConnectionTests : public QObject
{
    Q_OBJECT

public:
    enum class Line { claude, webhook, appStoreConnect };

    // The keychain, the probe and the preferences outlive the tests.
    ConnectionTests(Preferences &preferences, Net net, Keychain &keychain, AscProbe &probe,
                    QObject *parent = nullptr);

    // What the line says; empty until its section acts.
    QString line(Line line) const;
    // A section's own result, such as "Kaydedildi.".
    void setLine(Line line, const QString &text);
    // The Claude test runs; it guards only itself.
    bool testingClaude() const { return m_claude.active(); }

    // Stores the key trimmed of blanks and line breaks (the empty key removes it), then says so.
    void saveKey(const QString &key);
    // Stores the key as saveKey() does, then asks Claude for a short answer with it.
    void testClaude(const QString &key);
    // Posts the test line to the address, unless it is not https.
    void testWebhook(const QString &address);
    // Saves the configuration and reads one app with it.
    void testAppStoreConnect(const Insights::ASCConfig &config);

Q_SIGNALS:
    void changed(Zarvel::ConnectionTests::Line line);

private:
    QCoro::Task<bool> storeKey(Run run, QString key, Line line);
    QCoro::Task<> saving(Run run, QString key);
    QCoro::Task<> askClaude(Run run, QString key);
    QCoro::Task<> postWebhook(Run run, Http::Request request);
    QCoro::Task<> probeAppStoreConnect(Run run, Insights::ASCConfig config);

    Preferences &m_preferences;
    Http::Client &m_http;
    Keychain &m_keychain;
    AscProbe &m_probe;
    QString m_lines[3];
    Runner m_saves;
    Runner m_claude;
    // Webhook and App Store Connect tests may overlap: the last to end sets the line.
    Runner m_webhook;
    Runner m_appStoreConnect;
};

} // namespace Zarvel
