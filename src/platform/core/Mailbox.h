#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Service.h"

#include <functional>
#include <vector>

namespace orbicard {

/// Hands work to the main thread, which runs it early in its next frame, or `delay` after that. A
/// main thread that is idle between frames is woken by work from other threads to begin that frame
/// at once.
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

    /// Called, from the posting thread, when work for the next frame arrives from another thread at
    /// an empty inbox; it must only ask the main thread for that frame. Main thread only; empty to
    /// stop.
    void wakeWith(std::function<void()> wake);

private:
    friend class FrameLoop;

    struct Watch {
        std::function<bool()> isReady;
        Callback<> work;
    };

    void deliver();

    std::vector<Watch> m_watches;
};

} // namespace orbicard
