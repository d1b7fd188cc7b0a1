#pragma once

#include "services/app_store_connect.h"

#include <QCoroTask>

#include <memory>

namespace Zarvel {

// The App Store Connect connection test: one authenticated read with a configuration ("/v1/apps?limit=1").
// Throws Error with the client's message when it fails. Tests put a scripted probe in its place.
class AscProbe
{
public:
    virtual ~AscProbe();
    virtual QCoro::Task<> probe(Http::Client &http, Insights::ASCConfig config);

    static AscProbe &current();
    // nullptr restores the default.
    static void setCurrent(std::unique_ptr<AscProbe> probe);
};

} // namespace Zarvel
