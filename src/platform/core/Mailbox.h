#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Service.h"

#include <functional>
#include <vector>

namespace orbicard {

/// Hands work to the main thread, which runs it early in its next frame, or `delay` after that.
/// Work from other threads may run sooner, between frames, once the frame loop has started.
/// Safe from any thread, also once the frame loop is gone: the work is then dropped.
/// Build a callback that has an owner on the main thread, and give the worker a copy.
void postToMain(Callback<> work, Seconds delay = 0s);

/// The main thread's end of `postToMain` and `whenDone`; owned by the frame loop.
class Mailbox : public Service<Mailbox> {
public:
    Mailbox();
    ~Mailbox();

    /// Runs `work` in the first frame that finds `isReady` true. Main thread only.
    void watch(std::function<bool()> isReady, Callback<> work);

    /// Called, from the posting thread, when work arrives from another thread at an inbox that
    /// holds none to run at once; it must only ask the main thread to `deliverLetters`. Main thread
    /// only; empty to stop.
    void wakeWith(std::function<void()> wake);

private:
    friend class FrameLoop;

    /// Runs the work that was handed over, or sets its timers.
    void deliverLetters();

    struct Watch {
        std::function<bool()> isReady;
        Callback<> work;
    };

    void deliver();

    std::vector<Watch> m_watches;
};

} // namespace orbicard
