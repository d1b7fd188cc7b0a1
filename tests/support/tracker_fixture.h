#pragma once

#include "services/keychain.h"
#include "services/memory_secret_store.h"
#include "services/tracker.h"
#include "support/fake_ai.h"
#include "support/recording_notifier.h"

#include <QList>
#include <QStringList>

// The store's tracker, making its requests with the net, with a keychain over a secret store in memory (no
// key until a test sets one), a recording notifier and a scripted AI service. Destroy it before the store.
class TrackerFixture
{
public:
    TrackerFixture(Zarvel::Store &store, Zarvel::Net net)
        : tracker(store, net, keychain, notifier,
                  [this](QString system, QString prompt, QString effort, QPointer<QObject>) {
                      return ai.ask(std::move(system), std::move(prompt), std::move(effort));
                  })
    {
    }

    // The Claude API key as the secret store keeps it, past the keychain's cache; the empty text
    // removes it.
    void setKey(const QString &key)
    {
        const QString service = QStringLiteral("Zarvel");
        if (key.isEmpty())
            QCoro::waitFor(secrets.remove(service, Zarvel::Keychain::claudeKey));
        else
            QCoro::waitFor(secrets.write(service, Zarvel::Keychain::claudeKey, key));
    }

    // The lines of each change report shown so far (reports of at most four lines show them all).
    QList<QStringList> reports() const
    {
        QList<QStringList> lines;
        for (const Zarvel::Test::RecordingNotifier::Shown &shown : notifier.shown)
            lines.append(shown.body.split(u'\n'));
        return lines;
    }

    Zarvel::MemorySecretStore secrets;
    Zarvel::Keychain keychain{secrets};
    Zarvel::Test::RecordingNotifier notifier;
    Zarvel::Test::FakeAi ai;
    Zarvel::Tracker tracker;
};
