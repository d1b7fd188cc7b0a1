#pragma once

#include "core/run.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>

namespace Zarvel {

class Keychain;
class Store;

// One prompt to the AI service; the answer's text. Throws Error with a message for the user. The
// context's end cancels the request.
using AskAi = std::function<QCoro::Task<QString>(QString system, QString prompt, QString effort,
                                                 QPointer<QObject> context)>;

// The weekly AI note on the week's rank moves, kept in the store's data.
class WeeklySummary final : public QObject
{
    Q_OBJECT

public:
    WeeklySummary(Store &store, Keychain &keychain, AskAi ask, QObject *parent = nullptr);

    // Asks the AI service for a summary of the week's moves and keeps it as the newest of at most
    // twelve weekly notes. Throws the service's Error and changes nothing when no answer came. The
    // request runs on the summary's own run, beside any other, and ends with the summary (RunEnded).
    QCoro::Task<> make();
    // A refresh writes a note now: the first on any day, later ones on Mondays at least 6.5 days
    // after the last, and only with a Claude API key. False when the summary goes meanwhile.
    QCoro::Task<bool> due();

private:
    QCoro::Task<> write(Run run);
    // Whether the day and the last note allow a note now, whatever the key.
    bool dueByDate() const;

    Store &m_store;
    Keychain &m_keychain;
    AskAi m_ask;
    Runner m_runner;
};

} // namespace Zarvel
