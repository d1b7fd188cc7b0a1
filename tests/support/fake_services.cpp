/*
 * Starts the fake server, plain or TLS, and then builds a client whose hosts all carry that
 * server's base URL, so every service call lands on it.
 */
#include "fake_services.h"

namespace Zarvel::Test {

FakeServices::FakeServices()
{
    if (!m_server.listen())
        qFatal("the fake server cannot listen");
    // Built only after listening succeeded, since the base URL contains the server's port.
    m_client = std::make_unique<Http::Client>(hostsAt(m_server.baseUrl()));
}

FakeServices::FakeServices(const TlsIdentity &identity)
{
    if (!m_server.listenTls(identity.certificate, identity.key))
        qFatal("the fake TLS server cannot listen");
    m_client = std::make_unique<Http::Client>(hostsAt(m_server.baseUrl()), QList{identity.certificate});
}

Http::Hosts FakeServices::hostsAt(const QString &baseUrl)
{
    return Http::Hosts{baseUrl, baseUrl, baseUrl, baseUrl, baseUrl, baseUrl};
}

} // namespace Zarvel::Test
