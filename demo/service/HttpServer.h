#pragma once

#include "demo/service/Answer.h"
#include "demo/service/ServedRequest.h"

#include <memory>
#include <thread>

namespace orbicard::demo {

/// An HTTP/1.1 server on the loopback interface that hands every request to one function.
/// It serves once: bind, start, stop.
class HttpServer {
public:
    /// Runs on the server's threads, several at once.
    using Handler = std::function<Answer(const ServedRequest&)>;

    HttpServer();
    ~HttpServer();

    /// Takes `port`, or any free one for 0. False when it is not available.
    bool bind(int port);
    [[nodiscard]] int port() const { return m_port; }
    /// "http://127.0.0.1:" and the port.
    [[nodiscard]] std::string origin() const;

    void start(Handler handler);
    /// Cuts every connection, and returns once no handler runs.
    void stop();

private:
    class Engine;

    std::unique_ptr<Engine> m_engine;
    std::thread m_acceptor;
    int m_port = 0;
};

} // namespace orbicard::demo
