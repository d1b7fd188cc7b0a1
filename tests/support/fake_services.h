#pragma once

#include "core/http.h"
#include "support/fake_http_server.h"

#include <memory>

namespace Zarvel::Test {

// The outside services of a test: one fake server on 127.0.0.1 that answers for every service
// host, and the HTTP client aimed at it. Given a TLS identity, the server speaks https with it and
// the client trusts its certificate. The client outlives whatever a test hands it to.
class FakeServices
{
public:
    FakeServices();
    explicit FakeServices(const TlsIdentity &identity);

    FakeHttpServer &server() { return m_server; }
    Http::Client &client() { return *m_client; }
    // The hosts of every service: the server's address.
    static Http::Hosts hostsAt(const QString &baseUrl);

private:
    FakeHttpServer m_server;
    std::unique_ptr<Http::Client> m_client;
};

} // namespace Zarvel::Test
