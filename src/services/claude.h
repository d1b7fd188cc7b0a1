#pragma once

#include "core/error.h"
#include "core/http.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

namespace Zarvel {
class Keychain;
}

// One prompt to the Claude Messages API with the user's own key; no conversation, no retry.
namespace Zarvel::Claude {

// A failure the user reads as it stands: the message is already translated.
class APIError : public Error
{
public:
    using Error::Error;
};

// The text of the answer's text blocks, joined, never empty, asked through `http` with the key in
// `keychain`, which both must outlive the call. Throws APIError for a missing key and for every answer that
// holds no text; transport failures come as Http::TransportError. Destroying `context` cancels the request,
// also before it is sent.
QCoro::Task<QString> ask(Http::Client &http, Keychain &keychain, QString system, QString prompt,
                         QString effort, QPointer<QObject> context = {});

// The request `ask` sends with `key`.
Http::Request messagesRequest(const Http::Client &http, const QString &system, const QString &prompt,
                              const QString &effort, const QString &key);

} // namespace Zarvel::Claude
