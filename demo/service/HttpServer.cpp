/*
 * Runs the HTTP library's server on the loopback interface and turns each request into a call of
 * one handler. An accepting thread hands connections to a pool of workers; a worker waits for a
 * request, copies it into a `ServedRequest`, and writes the returned `Answer` back whole or in
 * pieces. The listener's descriptor doubles as the stop signal: once it is invalid, the connection
 * loops end. `bind` must succeed before `start`.
 */
#include "demo/service/HttpServer.h"

#include "platform/core/TerminalText.h"

#include <QFile>
#include <QtDebug>

#include <httplib.h>
#include <poll.h>

#include <set>

namespace orbicard::demo {
namespace {

using namespace std::chrono_literals;

constexpr auto loopback = "127.0.0.1";
constexpr size_t workerCount = 48; // An open connection occupies one.
constexpr size_t largestRequestBytes = 16 << 20;
// 16 KiB: a body of 40000 bytes goes out as 16384, 16384 and 7232.
constexpr size_t pieceBytes = 16 << 10;
constexpr std::chrono::seconds idleTimeout = 15s;
constexpr std::chrono::seconds transferTimeout = 30s;

ServedRequest toServed(const httplib::Request& request)
{
    ServedRequest served{.method = request.method,
                         .target = request.target,
                         .path = request.path,
                         .query = {request.params.begin(), request.params.end()},
                         .body = request.body};
    // Names are stored in lower case because `ServedRequest::header` looks them up so. `emplace`
    // keeps the first value of a repeated name.
    for (const auto& [name, value] : request.headers)
        served.headers.emplace(QByteArray::fromStdString(name).toLower().toStdString(), value);
    return served;
}

void sendInPieces(Answer answer, httplib::Response& response)
{
    // Both are copied out before `answer` is moved into the provider below, since the order in
    // which arguments are evaluated is unspecified.
    const size_t length = answer.file ? answer.file->length : answer.body.size();
    const std::string contentType = answer.contentType;
    // Shared, because the provider is kept as a `std::function`, which must be copyable, and a
    // `QFile` is not.
    std::shared_ptr<QFile> file;
    if (answer.file) {
        file = std::make_shared<QFile>(answer.file->path);
        if (!file->open(QFile::ReadOnly) || !file->seek(answer.file->offset)) {
            response.status = Answer::InternalError;
            return;
        }
    }
    response.set_content_provider(
        length, contentType,
        [file, answer = std::move(answer)](size_t sent, size_t left, httplib::DataSink& sink) {
            // `sent` counts from the start of the answer, not of the file. Returning false breaks
            // the transfer off.
            if (answer.beforePiece && !answer.beforePiece(qint64(sent)))
                return false;
            const auto size = qsizetype(std::min(left, pieceBytes));
            const QByteArray piece =
                file ? file->read(size) : QByteArray(answer.body.data() + sent, size);
            // An empty piece means that the file ended early or could not be read, so the
            // announced length cannot be met.
            return !piece.isEmpty() && sink.write(piece.data(), piece.size());
        });
}

void send(Answer answer, httplib::Response& response)
{
    // Set first, because `sendInPieces` replaces it when the file cannot be opened.
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    // Files go in pieces; a body does so only when `beforePiece` has to be asked along the way. An
    // empty file or body sets no content.
    if (answer.file ? answer.file->length > 0 : answer.beforePiece && !answer.body.empty())
        sendInPieces(std::move(answer), response);
    else if (!answer.file && !answer.body.empty())
        response.set_content(answer.body, answer.contentType);
}

} // namespace

/// The library's server with a connection loop of our own: the library's cannot be interrupted,
/// so stopping would wait for every idle connection to time out.
class HttpServer::Engine : public httplib::Server {
public:
    /// The library's backlog of five makes a burst of connections wait a second for a retry.
    void widenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    void closePort()
    {
        // The listener is invalidated before the connections are shut down: a worker registers its
        // connection first and tests the listener afterwards, so it either sees the stop or is in
        // the set below. After the exchange, a second call finds no listener to shut down.
        const socket_t listener = svr_sock_.exchange(INVALID_SOCKET);
        if (listener != INVALID_SOCKET) {
            ::shutdown(listener, SHUT_RDWR);
            m_closedListener = listener;
        }
        const std::scoped_lock lock(m_mutex);
        for (const socket_t connection : m_connections)
            ::shutdown(connection, SHUT_RDWR);
    }

    /// The listener's descriptor is kept until here, so that the accepting thread can never meet
    /// its number reused.
    ~Engine() override
    {
        if (m_closedListener != INVALID_SOCKET)
            ::close(m_closedListener);
    }

private:
    bool process_and_close_socket(socket_t connection) override
    {
        std::unique_lock lock(m_mutex);
        m_connections.insert(connection);
        lock.unlock();

        while (svr_sock_ != INVALID_SOCKET && serveNextRequest(connection)) {
        }

        // Leaving the set and closing happen under one lock, or `closePort` could shut down a
        // descriptor number that already belongs to another connection.
        lock.lock();
        m_connections.erase(connection);
        ::close(connection);
        return true;
    }

    bool serveNextRequest(socket_t connection)
    {
        pollfd waiting{.fd = connection, .events = POLLIN};
        // Waits up to 15000 ms. Zero means that nothing came in time, a negative result that the
        // wait failed. A shutdown by `closePort` ends the wait at once.
        if (::poll(&waiting, 1, int(idleTimeout / 1ms)) <= 0)
            return false;
        const time_t seconds = transferTimeout.count();
        return httplib::detail::process_client_socket(
            connection, seconds, 0, seconds, 0, [this](httplib::Stream& stream) {
                // Ranges are the handler's business: the library would cut them out of any answer,
                // errors included, and without checking them against its length.
                const auto forgetRanges = [](httplib::Request& request) { request.ranges.clear(); };
                bool closed = false;
                return process_request(stream, false, closed, forgetRanges) && !closed;
            });
    }

    socket_t m_closedListener = INVALID_SOCKET;
    std::mutex m_mutex;
    std::set<socket_t> m_connections;
};

HttpServer::HttpServer() : m_engine(std::make_unique<Engine>())
{
    m_engine->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    m_engine->set_keep_alive_timeout(idleTimeout.count());
    m_engine->set_tcp_nodelay(true);
    m_engine->set_payload_max_length(largestRequestBytes);
    // The library's default, SO_REUSEPORT, would let two services share a port unnoticed.
    m_engine->set_socket_options([](socket_t listener) {
        const int on = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

HttpServer::~HttpServer()
{
    stop();
}

bool HttpServer::bind(int port)
{
    if (port == 0)
        m_port = m_engine->bind_to_any_port(loopback);
    else
        m_port = m_engine->bind_to_port(loopback, port) ? port : 0;
    if (m_port <= 0)
        return false;
    m_engine->widenBacklog();
    return true;
}

std::string HttpServer::origin() const
{
    return std::string("http://") + loopback + ':' + std::to_string(m_port);
}

void HttpServer::start(Handler handler)
{
    const httplib::Server::Handler serve = [handler =
                                                std::move(handler)](const httplib::Request& request,
                                                                    httplib::Response& response) {
        try {
            // The conversion and the handler both run inside the `try`, so a standard exception
            // from either is logged and the client sees only a general message.
            send(handler(toServed(request)), response);
        } catch (const std::exception& error) {
            // The failure may quote the request.
            qWarning().noquote() << terminalText(
                QString("Cannot answer a request: %1").arg(QString::fromUtf8(error.what())));
            send(Answer::failure(Answer::InternalError, "服务器内部错误"), response);
        }
    };
    const std::string anyPath = ".*";
    m_engine->Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve);
    m_engine->Patch(anyPath, serve).Delete(anyPath, serve);
    m_acceptor = std::thread([this] { m_engine->listen_after_bind(); });
}

void HttpServer::stop()
{
    // Closing the port makes the accepting loop return; joining first would wait for ever. The
    // loop shuts its worker pool down before it returns, so no handler is left running. The
    // destructor may repeat this call.
    m_engine->closePort();
    if (m_acceptor.joinable())
        m_acceptor.join();
}

} // namespace orbicard::demo
