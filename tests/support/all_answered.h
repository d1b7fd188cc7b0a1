#pragma once

#include "core/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Zarvel::Test {

// Every request sent has ended and its answer has been handed on: the program keeps no reply.
// A test waits for it before checking that an answer changed nothing.
inline bool allAnswered(const Http::Client &http)
{
    return http.manager()->findChildren<QNetworkReply *>().isEmpty();
}

} // namespace Zarvel::Test
