#pragma once

#include "core/http.h"

#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <optional>

// The change report as a message to a team chat's incoming webhook: one JSON member, "content" for
// a Discord address (cut to what Discord takes) and "text" for any other.
namespace Zarvel::Webhook {

// "*Zarvel*" and then the lines, one per line.
QString text(const QStringList &lines);
// The POST of the lines to `address`; nothing unless the address is an https URL.
std::optional<Http::Request> request(const QString &address, const QStringList &lines);
// Sends the request through `http` and waits for the answer, which is ignored. Never fails; an address that
// is not https sends nothing.
QCoro::Task<> post(Http::Client &http, QString address, QStringList lines);

} // namespace Zarvel::Webhook
