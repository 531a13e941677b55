/*
 * Carries signals into Qt's event loop through an eventfd: the handler only adds to a counter, and
 * a socket notifier then wakes the loop and runs the callback there.
 */
#include "platform/device/desktop/QuitSignals.h"

#include <sys/eventfd.h>

#include <csignal>

namespace orbicard {
namespace {

constexpr int quitSignals[] = {SIGTERM, SIGINT};

/// Never closed, since a handler may be running on another thread at any time.
int signalEvents()
{
    // The constructor makes the descriptor before it installs the handlers, so no handler has to
    // create it.
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal)
    : m_notifier(signalEvents(), QSocketNotifier::Read)
{
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        if (eventfd_t count = 0; eventfd_read(signalEvents(), &count) == 0)
            onSignal();
    });

    struct sigaction action = {};
    action.sa_handler = [](int) { eventfd_write(signalEvents(), 1); };
    // SA_RESETHAND restores the default action once a signal arrives, so its repeat is not caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : quitSignals)
        sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    for (const int number : quitSignals)
        std::signal(number, SIG_DFL);
}

} // namespace orbicard
