#pragma once

#include "support/net/RawServer.h"

#include <condition_variable>
#include <map>

namespace orbicard {

/// A well-formed answer. HEAD gets it without the body, and a status of 200 honours "Range".
struct Reply {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    bool ignoresRange = false;
};

/// A well-behaved loopback HTTP server whose answers a test sets by path, at any time.
/// A path that has none gets 404.
///
///     server.on("/cover.jpg", {.headers = {{"ETag", "\"1\""}}, .body = picture});
class TestServer {
public:
    /// Runs on a thread of the server, possibly several times at once.
    using Handler = std::function<Reply(const ServedRequest&)>;

    explicit TestServer(TlsIdentity identity = {});
    ~TestServer() { stop(); }

    /// `path` is compared as it is on the wire, without the query; "*" stands for every other.
    void on(const QString& path, Reply reply);
    void handle(const QString& path, Handler handler);

    /// Keeps every answer back until `release`; requests are still recorded.
    void hold() { setHolding(true); }
    void release() { setHolding(false); }
    void stop();

    [[nodiscard]] QString url(const QString& target = "") const { return m_server.url(target); }
    [[nodiscard]] std::vector<ServedRequest> requests() const { return m_server.requests(); }
    /// Throws when there was none.
    [[nodiscard]] ServedRequest lastRequest() const;
    [[nodiscard]] int requestCount() const { return m_server.requestCount(); }
    [[nodiscard]] int connectionCount() const { return m_server.connectionCount(); }

private:
    void setHolding(bool on);
    Reply replyTo(const ServedRequest& request);

    std::mutex m_mutex;
    std::condition_variable m_holdingChanged;
    bool m_isHolding = false;
    std::map<QString, Handler> m_handlers;
    RawServer m_server;
};

} // namespace orbicard
