/*
 * Tries out the Claude key, the webhook and App Store Connect, and keeps one result text for each.
 * A public call starts a coroutine on the Runner of its kind; the coroutine awaits the service,
 * turns success or a caught Error into a text and puts it on its line. Views learn of a new text
 * through changed() and then read the line. Errors not caught in a coroutine reach the same line
 * through the Runner's failed signal.
 */
#include "connection_tests.h"

#include "asc_probe.h"
#include "claude.h"
#include "core/error.h"
#include "core/l10n.h"
#include "keychain.h"
#include "webhook.h"

namespace Zarvel {

ConnectionTests::ConnectionTests(Preferences &preferences, Net net, Keychain &keychain, AscProbe &probe,
                                 QObject *parent)
    : QObject(parent), m_preferences(preferences), m_http(net.http), m_keychain(keychain), m_probe(probe),
      m_saves(net.pace), m_claude(net.pace), m_webhook(net.pace), m_appStoreConnect(net.pace)
{
    // The spinner of the Claude test follows its run; a test that fails says why on its line.
    connect(&m_claude, &Runner::finished, this, [this] { Q_EMIT changed(Line::claude); });
    connect(&m_claude, &Runner::failed, this,
            [this](const QString &message) { setLine(Line::claude, message); });
    connect(&m_saves, &Runner::failed, this,
            [this](const QString &message) { setLine(Line::claude, message); });
    connect(&m_webhook, &Runner::failed, this,
            [this](const QString &message) { setLine(Line::webhook, message); });
    connect(&m_appStoreConnect, &Runner::failed, this,
            [this](const QString &message) { setLine(Line::appStoreConnect, message); });
}

QString ConnectionTests::line(Line line) const
{
    // The enum value is the index, so m_lines needs one place for each Line.
    return m_lines[int(line)];
}

void ConnectionTests::setLine(Line line, const QString &text)
{
    m_lines[int(line)] = text;
    Q_EMIT changed(line);
}

void ConnectionTests::saveKey(const QString &key)
{
    m_saves.join(&ConnectionTests::saving, this, key);
}

void ConnectionTests::testClaude(const QString &key)
{
    // A second request during a test is dropped, and its key is not stored either.
    if (testingClaude())
        return;
    m_claude.launch(&ConnectionTests::askClaude, this, key);
    // Sent after the launch so that a listener asking testingClaude() can see the run that has
    // begun.
    Q_EMIT changed(Line::claude);
}

void ConnectionTests::testWebhook(const QString &address)
{
    std::optional<Http::Request> request = Webhook::request(address, {tx("Zarvel bağlantısı çalışıyor.")});
    // The line says what happened: sent only after the chat service took the message.
    if (!request) {
        setLine(Line::webhook, tx("Adres https:// ile başlamalı; mesaj gönderilmedi."));
        return;
    }
    setLine(Line::webhook, tx("Gönderiliyor…"));
    m_webhook.join(&ConnectionTests::postWebhook, this, std::move(*request));
}

void ConnectionTests::testAppStoreConnect(const Insights::ASCConfig &config)
{
    // Saved before the test, so the configuration stays even when the test fails.
    Insights::saveASC(m_preferences, config);
    setLine(Line::appStoreConnect, tx("Deneniyor…"));
    m_appStoreConnect.join(&ConnectionTests::probeAppStoreConnect, this, config);
}

// Shared by saving and testing. It reports a failure on the line itself, so callers have only the
// success left to handle.
QCoro::Task<bool> ConnectionTests::storeKey(Run run, QString key, Line line)
{
    // A pasted key often brings a line break along.
    const bool stored = co_await run(m_keychain.set(key.trimmed(), QString(Keychain::claudeKey)));
    if (!stored)
        setLine(line, tx("Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi."));
    co_return stored;
}

QCoro::Task<> ConnectionTests::saving(Run run, QString key)
{
    const bool stored = co_await storeKey(run, std::move(key), Line::claude);
    if (stored)
        setLine(Line::claude, tx("Kaydedildi."));
}

QCoro::Task<> ConnectionTests::askClaude(Run run, QString key)
{
    // Claude::ask() reads the key from the keychain, not from an argument, so the key must be
    // stored before the question is sent.
    const bool stored = co_await storeKey(run, std::move(key), Line::claude);
    if (!stored)
        co_return;
    QString outcome;
    try {
        // The answer's text is not used: ask() throws when there is none, so returning at all
        // proves the connection.
        co_await run(Claude::ask(m_http, m_keychain, QStringLiteral("Kısa cevap ver."),
                                 QStringLiteral("Sadece OK yaz."), QStringLiteral("low"), run.context()));
        outcome = tx("Bağlantı çalışıyor.");
    } catch (const Error &error) {
        outcome = error.message();
    }
    // Written without setLine(), as the finished signal of m_claude announces the change once the
    // run is over.
    m_lines[int(Line::claude)] = outcome;
}

QCoro::Task<> ConnectionTests::postWebhook(Run run, Http::Request request)
{
    request.context = run.context();
    QString outcome;
    try {
        const Http::Response response = co_await run(m_http.send(std::move(request)));
        // An answer outside 200 to 299 is no exception here: 204 counts as sent, while 404 puts
        // "HTTP 404" on the line.
        outcome = response.status >= 200 && response.status < 300
                      ? tx("Gönderildi.")
                      : fill(tx("Gönderilemedi (HTTP %lld)."), qint64(response.status));
    } catch (const Error &error) {
        outcome = fill(tx("Gönderilemedi: %@"), error.message());
    }
    setLine(Line::webhook, outcome);
}

QCoro::Task<> ConnectionTests::probeAppStoreConnect(Run run, Insights::ASCConfig config)
{
    QString outcome;
    try {
        co_await run(m_probe.probe(m_http, std::move(config), run.context()));
        outcome = tx("Bağlantı çalışıyor.");
    } catch (const Error &error) {
        outcome = error.message();
    }
    setLine(Line::appStoreConnect, outcome);
}

} // namespace Zarvel
