/*
 * Answers requests by path on top of the raw server. A serving thread waits in `replyTo` while
 * holding is on, runs the handler it finds there, then has the reply cut to the requested range
 * and turned into bytes. The mutex guards the handlers and the holding flag, which tests may
 * change while requests arrive.
 */
#include "support/net/TestServer.h"

#include <QRegularExpression>

namespace orbicard {
namespace {

void applyRange(const QString& range, Reply& reply)
{
    // Only a single range with a start counts; "bytes=-500" or a list gets the whole body.
    const auto match = QRegularExpression(R"(^bytes=(\d+)-(\d*)$)").match(range);
    if (!match.hasMatch() || reply.status != 200 || reply.ignoresRange)
        return;
    const qint64 size = reply.body.size();
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last =
        match.capturedLength(2) ? std::min(match.captured(2).toLongLong(), size - 1) : size - 1;
    const bool fits = first <= last;
    const QString span = fits ? QString("%1-%2").arg(first).arg(last) : "*";
    reply.status = fits ? 206 : 416;
    reply.headers.set("Content-Range", QString("bytes %1/%2").arg(span).arg(size));
    reply.body = fits ? reply.body.mid(first, last - first + 1) : QByteArray();
}

QByteArray serialised(const ServedRequest& request, Reply reply)
{
    static const std::map<int, QString> reasons{
        {200, "OK"}, {304, "Not Modified"}, {404, "Not Found"}, {500, "Internal Server Error"}};
    applyRange(request.headers.value("Range"), reply);
    // Set after the range is cut and before HEAD drops the body, so both report the right size. A
    // length the handler gave is kept, even a false one.
    if (!reply.headers.contains("Content-Length"))
        reply.headers.set("Content-Length", QString::number(reply.body.size()));

    const auto reason = reasons.find(reply.status);
    QString head = QString("HTTP/1.1 %1 %2\r\n")
                       .arg(reply.status)
                       .arg(reason == reasons.end() ? "Status" : reason->second);
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    const bool hasBody = request.method != "HEAD" && reply.status != 304;
    return head.toUtf8() + "\r\n" + (hasBody ? reply.body : QByteArray());
}

} // namespace

TestServer::TestServer(TlsIdentity identity)
    : m_server(
          [this](const ServedRequest& request, ServerConnection& client) {
              client.send(serialised(request, replyTo(request)));
          },
          std::move(identity))
{
}

void TestServer::on(const QString& path, Reply reply)
{
    handle(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void TestServer::handle(const QString& path, Handler handler)
{
    const std::scoped_lock lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void TestServer::stop()
{
    // Held threads wait on the condition, which cutting their connections does not wake, so
    // stopping the server first would wait for them forever.
    release();
    m_server.stop();
}

ServedRequest TestServer::lastRequest() const
{
    const std::vector<ServedRequest> all = requests();
    // With no requests the index wraps round and `at` throws.
    return all.at(all.size() - 1);
}

void TestServer::setHolding(bool on)
{
    const std::scoped_lock lock(m_mutex);
    m_isHolding = on;
    m_holdingChanged.notify_all();
}

Reply TestServer::replyTo(const ServedRequest& request)
{
    std::unique_lock lock(m_mutex);
    m_holdingChanged.wait(lock, [this] { return !m_isHolding; });
    auto found = m_handlers.find(request.path());
    if (found == m_handlers.end())
        found = m_handlers.find("*");
    if (found == m_handlers.end())
        return {.status = 404};
    // Copied so that the handler runs without the lock: it may register others or take its time,
    // and replacing it meanwhile does no harm.
    const Handler handler = found->second;
    lock.unlock();
    return handler(request);
}

} // namespace orbicard
