#include "support/TerminalCapture.h"

#include <unistd.h>

#include <cstdio>

namespace orbicard {
namespace {

/// The ASCII record separator, which nothing writes to a terminal.
constexpr char mark = '\x1E';

void writeAll(int to, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = write(to, bytes, size);
        if (sent <= 0)
            return;
        bytes += sent;
        size -= std::size_t(sent);
    }
}

} // namespace

TerminalCapture::TerminalCapture() : m_terminal(dup(STDERR_FILENO))
{
    int ends[2];
    if (pipe(ends) != 0)
        qFatal("No pipe for standard error");
    m_readEnd = ends[0];
    std::fflush(stderr);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    m_forwarder = std::thread(&TerminalCapture::forward, this);
}

TerminalCapture::~TerminalCapture()
{
    std::fflush(stderr);
    // The pipe loses its last writer, so the forwarder reads to its end and stops.
    dup2(m_terminal, STDERR_FILENO);
    m_forwarder.join();
    close(m_readEnd);
    close(m_terminal);
}

void TerminalCapture::forward()
{
    constexpr std::size_t pieceBytes = 4096;
    char piece[pieceBytes];
    while (true) {
        const ssize_t got = read(m_readEnd, piece, pieceBytes);
        if (got <= 0)
            return;
        QByteArray bytes(piece, got);
        const int marks = int(bytes.count(mark));
        bytes.replace(mark, "");
        writeAll(m_terminal, bytes.constData(), std::size_t(bytes.size()));
        const std::scoped_lock lock(m_mutex);
        m_written += bytes;
        m_marksRead += marks;
        m_arrived.notify_all();
    }
}

QString TerminalCapture::text()
{
    std::fflush(stderr);
    std::unique_lock lock(m_mutex);
    const int awaited = ++m_marksWritten;
    // Unlocked, as a full pipe waits for the forwarder, which takes the lock.
    lock.unlock();
    writeAll(STDERR_FILENO, &mark, 1);
    lock.lock();
    m_arrived.wait(lock, [&] { return m_marksRead >= awaited; });
    return QString::fromLocal8Bit(m_written);
}

QStringList TerminalCapture::linesWith(const QString& part)
{
    return text().split('\n').filter(part);
}

} // namespace orbicard
