#pragma once

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace orbicard {

/// Reads what the process writes to standard error while the object lives, and passes it on to the
/// terminal as it comes, so that a crash's report is still seen. Any thread may read it.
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

    int m_terminal;
    int m_readEnd;
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    QByteArray m_written;
    /// Of the marks that `text` writes into the stream to know that all before them were read.
    int m_marksWritten = 0;
    int m_marksRead = 0;
    std::thread m_forwarder;
};

} // namespace orbicard
