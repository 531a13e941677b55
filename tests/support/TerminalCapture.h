#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orbicard {

/// Reads what the process writes to standard error while the object lives, and passes it on to the
/// terminal as it comes, so that a crash's report is still seen. Any thread may read it. It ends
/// at once, even while a child process that was given standard error lives on, and a signal that
/// interrupts its reading does not stop it.
class TerminalCapture {
public:
    TerminalCapture();
    ~TerminalCapture();
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;

    /// Everything written before the call.
    [[nodiscard]] QString text();
    /// The lines written before the call that contain `part`.
    [[nodiscard]] QStringList linesWith(const QString& part);

private:
    void forward();
    /// Moves what the pipe holds to the terminal and to `m_written`, and returns what `read`
    /// did: the bytes moved, 0 at the pipe's end, or -1 with `errno`.
    ssize_t pass();
    /// Moves `bytes` to the terminal and to `m_written`, and counts the marks among them.
    void take(QByteArray bytes, bool isLast);
    /// Waits until what was written before the call has been read, or reading has ended.
    void awaitEverythingWritten();

    int m_terminal;
    int m_readEnd;
    /// Written to stop the forwarder.
    int m_stopWriteEnd;
    int m_stopReadEnd;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    QByteArray m_written;
    /// What `text` writes into the stream to know that all before it was read: random, and made
    /// anew for each capture, so that no output, whatever bytes it holds, can pass for it.
    const QByteArray m_mark;
    /// The end of what was read that may be the start of a mark, kept until the rest is read.
    /// The forwarder's alone.
    QByteArray m_held;
    /// Of the marks that `text` writes into the stream to know that all before them were read.
    int m_marksWritten = 0;
    int m_marksRead = 0;
    bool m_hasEnded = false;
    std::thread m_forwarder;
};

} // namespace orbicard
