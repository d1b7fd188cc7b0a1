#pragma once

#include "services/app_store_connect.h"

#include <QCoroTask>

namespace Zarvel {

// The App Store Connect connection test: one authenticated read with a configuration ("/v1/apps?limit=1").
// Throws Error with the client's message when it fails. The application owns one and hands it to the
// connection tests; tests hand a scripted one instead.
class AscProbe
{
public:
    virtual ~AscProbe();
    // Destroying `context` cancels the read.
    virtual QCoro::Task<> probe(Http::Client &http, Insights::ASCConfig config, QPointer<QObject> context);
};

} // namespace Zarvel
