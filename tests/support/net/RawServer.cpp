/*
 * Listens on a loopback port and runs the script for each request. One thread accepts, and each
 * connection gets its own thread that reads a request, records it and lets the script answer
 * before reading the next. The mutex guards the lists that those threads share with the test.
 */
#include "support/net/RawServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace orbicard {

RawServer::RawServer(Script script, TlsIdentity identity)
    : m_script(std::move(script)),
      m_identity(std::move(identity)),
      m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    std::signal(SIGPIPE, SIG_IGN); // Clients hang up mid-answer on purpose.

    // The port stays 0, so the system picks a free one, which `getsockname` reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    if (setsockopt(m_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) ||
        bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) ||
        getsockname(m_listener, generic, &size)) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    m_port = ntohs(address.sin_port);
    m_acceptingThread = std::jthread([this] { acceptConnections(); });
}

QString RawServer::url(const QString& target) const
{
    return QString("%1://127.0.0.1:%2").arg(m_identity ? "https" : "http").arg(m_port) + target;
}

std::vector<ServedRequest> RawServer::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

int RawServer::requestCount() const
{
    const std::scoped_lock lock(m_mutex);
    return int(m_requests.size());
}

int RawServer::connectionCount() const
{
    const std::scoped_lock lock(m_mutex);
    return int(m_connections.size());
}

void RawServer::stop()
{
    // A second call, such as the destructor's after an explicit stop, has nothing left to do.
    if (!m_acceptingThread.joinable())
        return;
    // This wakes the blocked `accept4` with an error, which ends its loop. The socket is closed
    // only after the join, so its number cannot be reused under that thread.
    shutdown(m_listener, SHUT_RDWR);
    m_acceptingThread.join();
    close(m_listener);
    for (const auto& each : m_connections) {
        // A connection that has gone already closed its socket. Holding a live one keeps its
        // descriptor valid during the cut.
        if (const auto connection = each.lock())
            connection->cut();
    }
    // Destroying the threads joins them, so the connections must be cut first to end their blocked
    // reads.
    m_servingThreads.clear();
}

void RawServer::acceptConnections()
{
    for (int socket; (socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const auto connection = std::make_shared<ServerConnection>(socket, m_identity);
        const std::scoped_lock lock(m_mutex);
        m_connections.push_back(connection);
        m_servingThreads.emplace_back([this, connection] { serve(*connection); });
    }
}

void RawServer::serve(ServerConnection& connection)
{
    while (const std::optional<ServedRequest> request = connection.nextRequest()) {
        {
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back(*request);
        }
        // Runs without the lock, so a script may call `requests()` or stall without blocking other
        // connections.
        m_script(*request, connection);
    }
}

} // namespace orbicard
