/*
 * Reads requests from an accepted socket and writes answers to it, through TLS if there is an
 * identity. Bytes gather in `m_received` until a request is complete, and any surplus stays for
 * the next call, so requests sent back to back are kept apart.
 */
#include "support/net/ServerConnection.h"

#include <QStringList>

#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orbicard {

ServerConnection::ServerConnection(int socket, const TlsIdentity& identity) : m_socket(socket)
{
    if (!identity)
        return;
    m_tls.reset(SSL_new(identity.get()), SSL_free);
    SSL_set_fd(m_tls.get(), m_socket);
    // Only sets the role; the handshake runs inside the first read or write.
    SSL_set_accept_state(m_tls.get());
}

ServerConnection::~ServerConnection()
{
    close(m_socket);
}

std::optional<ServedRequest> ServerConnection::nextRequest()
{
    const QByteArray blankLine = "\r\n\r\n";
    while (!m_received.contains(blankLine)) {
        if (!receiveMore())
            return std::nullopt;
    }
    const qsizetype headSize = m_received.indexOf(blankLine) + blankLine.size();
    const QStringList lines =
        QString::fromUtf8(m_received.left(headSize)).split("\r\n", Qt::SkipEmptyParts);
    ServedRequest request{.method = lines.value(0).section(' ', 0, 0),
                          .target = lines.value(0).section(' ', 1, 1)};
    for (const QString& line : lines.mid(1))
        request.headers.add(line.section(':', 0, 0), line.section(':', 1).trimmed());

    // A head of 80 bytes with a Content-Length of 5 waits for 85 bytes. An empty or unreadable
    // length counts as 0.
    const qsizetype size = headSize + request.headers.value("Content-Length").toLongLong();
    while (m_received.size() < size) {
        if (!receiveMore())
            return std::nullopt;
    }
    request.bytes = m_received.left(size);
    request.body = request.bytes.mid(headSize);
    m_received.remove(0, size);
    return request;
}

bool ServerConnection::send(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qsizetype sent = m_tls ? SSL_write(m_tls.get(), bytes.data(), int(bytes.size()))
                                     : write(m_socket, bytes.data(), size_t(bytes.size()));
        if (sent <= 0)
            return false;
        // A write may take only part of the bytes; the rest goes round again.
        bytes = bytes.sliced(sent);
    }
    return true;
}

void ServerConnection::stall()
{
    // What arrives is thrown away, so a client that keeps talking does not fill the memory.
    while (receiveMore())
        m_received.clear();
}

void ServerConnection::cut()
{
    // Shutting down wakes a read blocked in another thread, while the descriptor stays valid until
    // the destructor closes it.
    shutdown(m_socket, SHUT_RDWR);
}

bool ServerConnection::receiveMore()
{
    char buffer[16 * 1024];
    const qsizetype size = m_tls ? SSL_read(m_tls.get(), buffer, sizeof buffer)
                                 : read(m_socket, buffer, sizeof buffer);
    if (size > 0)
        m_received.append(buffer, size);
    return size > 0;
}

} // namespace orbicard
