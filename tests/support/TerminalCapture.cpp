#include "support/TerminalCapture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

namespace orbicard {
namespace {

/// Written to the forwarder's own pipe to stop it.
constexpr char stop = '\0';

/// A mark that no output can be expected to hold: 128 random bits, between two record separators.
QByteArray newMark()
{
    std::random_device source;
    QByteArray mark = "\x1E";
    for (int word = 0; word < 4; ++word)
        mark += QByteArray::number(source(), 16).rightJustified(8, '0');
    return mark + "\x1E";
}

/// How much of the end of `bytes` is the start of `mark`, and so may be a mark still being read.
qsizetype startOfMarkAtEnd(const QByteArray& bytes, const QByteArray& mark)
{
    for (qsizetype size = std::min(bytes.size(), mark.size() - 1); size > 0; --size) {
        if (bytes.endsWith(QByteArrayView(mark).first(size)))
            return size;
    }
    return 0;
}

void writeAll(int to, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = write(to, bytes, size);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        bytes += sent;
        size -= std::size_t(sent);
    }
}

/// Both ends close when a program is started, so that it holds neither.
std::array<int, 2> newPipe()
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        qFatal("No pipe for standard error");
    return ends;
}

void replaceStandardError(int with)
{
    while (dup2(with, STDERR_FILENO) < 0 && errno == EINTR) {
    }
}

} // namespace

TerminalCapture::TerminalCapture()
    : m_terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)), m_mark(newMark())
{
    const auto [readEnd, writeEnd] = newPipe();
    const auto [stopReadEnd, stopWriteEnd] = newPipe();
    m_readEnd = readEnd;
    m_stopReadEnd = stopReadEnd;
    m_stopWriteEnd = stopWriteEnd;
    std::fflush(stderr);
    // Unlike the pipe's own end, standard error stays open in a program that is started, whose
    // complaints are then read too.
    replaceStandardError(writeEnd);
    close(writeEnd);
    m_forwarder = std::thread(&TerminalCapture::forward, this);
}

TerminalCapture::~TerminalCapture()
{
    // Whatever was written so far is forwarded. The end of the pipe cannot be awaited instead,
    // as a child process that was given standard error may keep it open for as long as it lives.
    awaitEverythingWritten();
    replaceStandardError(m_terminal);
    // Written, not closed: a child made by fork alone holds this end too.
    writeAll(m_stopWriteEnd, &stop, 1);
    m_forwarder.join();
    close(m_stopWriteEnd);
    close(m_stopReadEnd);
    close(m_readEnd);
    close(m_terminal);
}

void TerminalCapture::forward()
{
    pollfd awaited[] = {{.fd = m_readEnd, .events = POLLIN, .revents = 0},
                        {.fd = m_stopReadEnd, .events = POLLIN, .revents = 0}};
    while (!(awaited[1].revents & POLLIN)) {
        if (poll(awaited, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (awaited[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t got = pass();
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
        }
    }
    // What another thread wrote since the last mark, but no more than a full pipe, as a child
    // process may go on writing.
    fcntl(m_readEnd, F_SETFL, O_NONBLOCK);
    for (int pieces = 0; pieces < 16 && pass() > 0; ++pieces) {
    }
    // What was held as the start of a mark is output, as no more of it will be read.
    take({}, true);
    const std::scoped_lock lock(m_mutex);
    m_hasEnded = true;
    m_arrived.notify_all();
}

ssize_t TerminalCapture::pass()
{
    constexpr std::size_t pieceBytes = 4096;
    char piece[pieceBytes];
    const ssize_t got = read(m_readEnd, piece, pieceBytes);
    if (got <= 0)
        return got;
    take(QByteArray(piece, got), false);
    return got;
}

void TerminalCapture::take(QByteArray bytes, bool isLast)
{
    // A mark is written at once and so never split by other output, but it may be split between
    // two reads.
    bytes.prepend(m_held);
    m_held.clear();
    int marks = 0;
    QByteArray output;
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf(m_mark); at >= 0; at = bytes.indexOf(m_mark, from)) {
        output += QByteArrayView(bytes).sliced(from, at - from);
        from = at + m_mark.size();
        ++marks;
    }
    const qsizetype held = isLast ? 0 : startOfMarkAtEnd(bytes.sliced(from), m_mark);
    output += QByteArrayView(bytes).sliced(from, bytes.size() - from - held);
    m_held = bytes.last(held);

    writeAll(m_terminal, output.constData(), std::size_t(output.size()));
    const std::scoped_lock lock(m_mutex);
    m_written += output;
    m_marksRead += marks;
    m_arrived.notify_all();
}

void TerminalCapture::awaitEverythingWritten()
{
    std::fflush(stderr);
    std::unique_lock lock(m_mutex);
    if (m_hasEnded)
        return;
    const int awaited = ++m_marksWritten;
    // Unlocked, as a full pipe waits for the forwarder, which takes the lock.
    lock.unlock();
    writeAll(STDERR_FILENO, m_mark.constData(), std::size_t(m_mark.size()));
    lock.lock();
    m_arrived.wait(lock, [&] { return m_marksRead >= awaited || m_hasEnded; });
}

QString TerminalCapture::text()
{
    awaitEverythingWritten();
    const std::scoped_lock lock(m_mutex);
    return QString::fromLocal8Bit(m_written);
}

QStringList TerminalCapture::linesWith(const QString& part)
{
    return text().split('\n').filter(part);
}

} // namespace orbicard
