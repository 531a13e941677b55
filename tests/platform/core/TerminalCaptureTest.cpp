#include "support/TerminalCapture.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <thread>

namespace orbicard {
namespace {

using namespace std::chrono_literals;

/// Far beyond what ending a capture takes, even on a busy machine under a sanitizer.
constexpr auto patience = 60s;

TEST(TerminalCaptureTest, EndsWhileAChildProcessHoldsStandardError)
{
    std::array<int, 2> release{};
    ASSERT_EQ(pipe(release.data()), 0);
    std::optional<TerminalCapture> terminal(std::in_place);
    std::fputs("before the child\n", stderr);
    const pid_t child = fork();
    if (child == 0) {
        // Holds the capture's standard error until the test lets it go.
        close(release[1]);
        char byte = 0;
        (void)!read(release[0], &byte, 1);
        _exit(0);
    }
    ASSERT_GT(child, 0);
    close(release[0]);

    std::future<QString> captured = std::async(std::launch::async, [&] {
        const QString text = terminal->text();
        terminal.reset();
        return text;
    });
    const bool hasEnded = captured.wait_for(patience) == std::future_status::ready;
    close(release[1]);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(hasEnded) << "the capture waited for the child";
    EXPECT_EQ(captured.get(), "before the child\n");
}

TEST(TerminalCaptureTest, KeepsOutputThatHoldsRecordSeparators)
{
    // Longer than one read of the pipe, so that separators fall at the ends of reads too.
    QByteArray records;
    for (int record = 0; records.size() < 5000; ++record)
        records += "record " + QByteArray::number(record) + '\x1E';
    const QByteArray outputs[] = {"\x1E",
                                  "a\x1E"
                                  "b\x1E\x1E"
                                  "c\n",
                                  "ends with one\x1E", records};

    // This one takes what the other passes on to the terminal.
    TerminalCapture terminal;
    QByteArray written;
    {
        TerminalCapture capture;
        for (const QByteArray& output : outputs) {
            std::fwrite(output.constData(), 1, std::size_t(output.size()), stderr);
            written += output;
            EXPECT_EQ(capture.text().toStdString(), written.toStdString());
        }
    }
    EXPECT_EQ(terminal.text().toStdString(), written.toStdString());
}

/// How many bytes wait in the pipe of which `end` is either end.
int unread(int end)
{
    int bytes = 0;
    ioctl(end, FIONREAD, &bytes);
    return bytes;
}

TEST(TerminalCaptureTest, FindsItsMarkWhenAReadEndsInsideIt)
{
    // The forwarder reads at most 4096 bytes at once. While it waits for a full terminal, output
    // of a little less and then the mark of `text` pile up, so that its next read ends inside the
    // mark.
    for (const int outputBytes : {4095, 4090, 4080}) {
        std::array<int, 2> terminalPipe{};
        ASSERT_EQ(pipe2(terminalPipe.data(), O_CLOEXEC), 0);
        const int capacity = fcntl(terminalPipe[1], F_SETPIPE_SZ, 4096);
        ASSERT_GT(capacity, 0);
        const QByteArray filling(capacity, 'f');
        ASSERT_EQ(write(terminalPipe[1], filling.constData(), std::size_t(capacity)), capacity);
        const int terminalBefore = dup(STDERR_FILENO);
        dup2(terminalPipe[1], STDERR_FILENO);

        auto* const capture = new TerminalCapture;
        std::fputs("x", stderr);
        while (unread(STDERR_FILENO) > 0)
            std::this_thread::yield();
        const QByteArray output = QByteArray(outputBytes - 1, 'o') + '\x1E';
        std::fwrite(output.constData(), 1, std::size_t(output.size()), stderr);
        auto* const captured = new std::future<QString>(
            std::async(std::launch::async, [capture] { return capture->text(); }));
        while (unread(STDERR_FILENO) <= outputBytes)
            std::this_thread::yield();
        auto* const passedOn = new QByteArray;
        auto* const draining = new std::thread([end = terminalPipe[0], passedOn] {
            char piece[4096];
            for (ssize_t got; (got = read(end, piece, sizeof piece)) > 0;)
                passedOn->append(piece, got);
        });

        if (captured->wait_for(patience) != std::future_status::ready) {
            // Left as they are, as the reader waits for ever; the terminal is taken back.
            dup2(terminalBefore, STDERR_FILENO);
            draining->detach();
            FAIL() << "the mark after " << outputBytes << " bytes was not found";
        }
        EXPECT_EQ(captured->get().toStdString(), ("x" + output).toStdString()) << outputBytes;
        delete captured;
        delete capture;
        dup2(terminalBefore, STDERR_FILENO);
        close(terminalBefore);
        close(terminalPipe[1]);
        draining->join();
        EXPECT_EQ(passedOn->toStdString(), (filling + "x" + output).toStdString()) << outputBytes;
        delete draining;
        delete passedOn;
        close(terminalPipe[0]);
    }
}

/// Interrupts whatever each thread of the process is waiting for, as a signal does that is
/// handled without restarting what it interrupts.
void interruptEveryThread()
{
    // Kept for good, as a signal may reach a thread only after this returns.
    struct sigaction ignoring {};
    ignoring.sa_handler = [](int) {};
    sigaction(SIGUSR1, &ignoring, nullptr);
    // Each round finds the forwarder waiting, unless it happens to be moving a piece.
    for (int round = 0; round < 20; ++round) {
        DIR* const threads = opendir("/proc/self/task");
        ASSERT_NE(threads, nullptr);
        while (const dirent* entry = readdir(threads)) {
            if (entry->d_name[0] != '.')
                syscall(SYS_tgkill, getpid(), std::atoi(entry->d_name), SIGUSR1);
        }
        closedir(threads);
    }
}

TEST(TerminalCaptureTest, GoesOnReadingAfterASignal)
{
    const int terminalBefore = dup(STDERR_FILENO);
    auto* const terminal = new TerminalCapture;
    std::fputs("before the signal\n", stderr);
    ASSERT_EQ(terminal->text(), "before the signal\n");
    interruptEveryThread();
    std::fputs("after it\n", stderr);

    auto* const captured = new std::future<QString>(
        std::async(std::launch::async, [terminal] { return terminal->text(); }));
    if (captured->wait_for(patience) != std::future_status::ready) {
        // Left as they are, as the reader waits for ever; the terminal is taken back.
        dup2(terminalBefore, STDERR_FILENO);
        FAIL() << "the capture stopped reading at the signal";
    }
    EXPECT_EQ(captured->get(), "before the signal\nafter it\n");
    delete captured;
    delete terminal;
    close(terminalBefore);
}

} // namespace
} // namespace orbicard
