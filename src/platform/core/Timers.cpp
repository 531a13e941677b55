/*
 * Keeps timers in a list that the frame loop works through with `fireDue`. Scheduling looks a
 * timer up by its callback and either restarts it or adds one. Removal only marks a timer as over;
 * the list shrinks at the end of `fireDue`, so callbacks may add and remove timers while it runs.
 */
#include "platform/core/Timers.h"

#include "platform/core/FrameLoop.h"

namespace orbicard {

void Timers::after(Seconds delay, Callback<> callback)
{
    current().schedule(delay, std::nullopt, std::move(callback));
}

void Timers::every(Seconds interval, Callback<> callback)
{
    current().schedule(interval, interval, std::move(callback));
}

void Timers::remove(const Callback<>& callback)
{
    if (Timer* timer = current().find(callback))
        timer->isOver = true;
}

bool Timers::contains(const Callback<>& callback)
{
    return current().find(callback) != nullptr;
}

void Timers::schedule(Seconds delay, std::optional<Seconds> interval, Callback<> callback)
{
    Timer* timer = find(callback);
    if (!timer)
        timer = m_timers.emplace_back(std::make_unique<Timer>(std::move(callback))).get();
    // A restart overwrites both fields, so `after` turns a repeating timer into a one-shot one.
    timer->due = FrameLoop::current().time() + delay;
    timer->interval = interval;
}

void Timers::fireDue()
{
    const FrameLoop& loop = FrameLoop::current();
    // By index, and only those present now: callbacks add timers, and these wait a frame.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.isOver || !loop.hasReached(timer.due))
            continue;
        // The timer's next state is settled before its callback runs, so a callback that removes
        // or restarts its own timer has the last word.
        if (timer.interval) {
            // Keeps the beat, but does not make up for beats missed in a stall.
            timer.due += *timer.interval;
            // With an interval of 2 s and a due time of 10 s, firing at 10.5 s sets 12 s, but
            // firing at 15 s sets 17 s.
            if (timer.due <= loop.time())
                timer.due = loop.time() + *timer.interval;
        } else {
            // `find` skips it from here on, so a callback that schedules itself again gets a new
            // timer.
            timer.isOver = true;
        }
        timer.callback();
    }
    std::erase_if(m_timers, [](auto& timer) { return timer->isOver || !timer->callback; });
}

Timers::Timer* Timers::find(const Callback<>& callback) const
{
    for (const auto& timer : m_timers) {
        if (!timer->isOver && timer->callback.isSameAs(callback))
            return timer.get();
    }
    return nullptr;
}

} // namespace orbicard
