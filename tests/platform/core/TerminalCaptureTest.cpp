#include "support/TerminalCapture.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>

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
