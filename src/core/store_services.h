#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel {

class Store;

// What the store needs from outside the tracking core: the AI key and client and the change report.
// The application plugs in the real ones; this default has no key, so it never writes a weekly
// note, and it reports through the store's own notification and webhook.
class StoreServices
{
public:
    virtual ~StoreServices();

    // The stored Claude API key; empty when there is none.
    virtual QString apiKey();
    // One prompt to the AI service; the answer's text. Throws Error with a message for the user.
    virtual QCoro::Task<QString> ask(QString system, QString prompt, QString effort);
    // Tells the user what a refresh changed: one notification and one webhook message
    // (Store::notify).
    virtual void notify(Store *store, QStringList lines);
};

} // namespace Zarvel
