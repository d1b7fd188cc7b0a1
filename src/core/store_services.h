#pragma once

#include <QString>
#include <QStringList>

#include <QCoroTask>

namespace Zarvel {

class Store;

// What the store needs from outside the tracking core: the AI key and client, the weekly note
// writer and the change report. The application plugs in the real ones; this default has no key,
// so it never writes a weekly note, and it reports through the store's own notification and webhook.
class StoreServices
{
public:
    virtual ~StoreServices();

    // The stored Claude API key; empty when there is none.
    virtual QString apiKey();
    // One prompt to the AI service; the answer's text. Throws Error with a message for the user.
    virtual QCoro::Task<QString> ask(QString system, QString prompt, QString effort);
    // Asks for the week's summary and keeps it in the store as its newest weekly note. Throws Error
    // and changes nothing when no summary came.
    virtual QCoro::Task<void> makeWeekly(Store *store);
    // Tells the user what a refresh changed: one notification and one webhook message
    // (Store::notify).
    virtual void notify(Store *store, QStringList lines);
};

} // namespace Zarvel
