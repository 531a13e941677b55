#pragma once

#include "support/net/ServerConnection.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orbicard {

/// A loopback server that records the bytes of each request and lets a script write the answer
/// byte by byte, so it can lie, stall or hang up. Destroying it drops every connection at once.
///
///     RawServer server([](const ServedRequest&, ServerConnection& client) {
///         client.send("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
///         client.cut();
///     });
class RawServer {
public:
    /// Runs for each request, on the connection's own thread.
    using Script = std::function<void(const ServedRequest&, ServerConnection&)>;

    /// With an identity the server speaks HTTPS.
    explicit RawServer(Script script, TlsIdentity identity = {});
    ~RawServer() { stop(); }

    /// Such as "http://127.0.0.1:40123" followed by `target`.
    [[nodiscard]] QString url(const QString& target = "") const;

    /// In order of arrival; a request is listed before it is answered.
    [[nodiscard]] std::vector<ServedRequest> requests() const;
    [[nodiscard]] int requestCount() const;
    [[nodiscard]] int connectionCount() const;

    /// Ends every connection and refuses new ones.
    void stop();

private:
    void acceptConnections();
    void serve(ServerConnection& connection);

    Script m_script;
    TlsIdentity m_identity;
    int m_listener;
    int m_port = 0;

    mutable std::mutex m_mutex;
    std::vector<ServedRequest> m_requests;
    std::vector<std::weak_ptr<ServerConnection>> m_connections;
    std::vector<std::jthread> m_servingThreads;
    std::jthread m_acceptingThread;
};

} // namespace orbicard
