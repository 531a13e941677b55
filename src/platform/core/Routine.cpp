/*
 * Makes the waits that routines pause on, and resumes a paused routine once its wait is over in
 * the right phase.
 */
#include "platform/core/Routine.h"

namespace orbicard {

Wait nextFrame()
{
    const FrameLoop& loop = FrameLoop::current();
    // The frame number is taken now: a wait made in frame 7 is over from frame 8 on.
    return {.isOver = [&loop, begun = loop.frame()] { return loop.frame() > begun; }};
}

Wait endOfFrame()
{
    return {.phase = FrameLoop::Phase::EndOfFrame, .isOver = [] { return true; }};
}

Wait delay(Seconds time)
{
    const FrameLoop& loop = FrameLoop::current();
    return {.isOver = [&loop, due = loop.time() + time] { return loop.hasReached(due); }};
}

Wait until(std::function<bool()> condition)
{
    return {.isOver = std::move(condition), .maySkip = true};
}

Routine::~Routine()
{
    // Null after a move. Destroying the frame also destroys its promise, and with it any inner
    // routine.
    if (m_handle)
        m_handle.destroy();
}

void Routine::resumeIfDue(FrameLoop::Phase phase)
{
    promise_type& state = m_handle.promise();
    // Inner first, so that the outer routine goes on in the same call in which the inner one ends.
    if (state.inner)
        state.inner->resumeIfDue(phase);
    if (state.inner ? state.inner->isDone() : state.wait.phase == phase && state.wait.isOver())
        m_handle.resume();
}

void Routine::rethrow() const
{
    if (m_handle.promise().error)
        std::rethrow_exception(m_handle.promise().error);
}

} // namespace orbicard
