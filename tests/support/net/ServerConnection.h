#pragma once

#include "platform/net/HttpHeaders.h"
#include "support/net/TestAuthority.h"

#include <QByteArray>

#include <optional>

struct ssl_st;

namespace orbicard {

/// A request as a test server received it.
struct ServedRequest {
    /// Every byte as it came off the socket.
    QByteArray bytes;
    QString method;
    /// The path and the query, still escaped.
    QString target;
    HttpHeaders headers;
    QByteArray body;

    [[nodiscard]] QString path() const { return target.section('?', 0, 0); }
};

/// A test server's end of one connection.
class ServerConnection {
public:
    ServerConnection(int socket, const TlsIdentity& identity);
    ~ServerConnection();

    /// None once the connection has ended.
    std::optional<ServedRequest> nextRequest();

    /// False when the client has gone.
    bool send(QByteArrayView bytes);
    /// Says nothing more until the client gives up or the server is destroyed.
    void stall();
    /// Drops the connection. Safe from any thread.
    void cut();

private:
    bool receiveMore();

    int m_socket;
    std::shared_ptr<ssl_st> m_tls;
    QByteArray m_received;
};

} // namespace orbicard
