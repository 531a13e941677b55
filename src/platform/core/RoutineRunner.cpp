/*
 * Drives routines from the frame loop: `start` runs one to its first pause, `resume` then offers
 * each a step in both phases, and finished ones are dropped and their errors logged.
 */
#include "platform/core/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Outcome.h"

namespace orbicard {

void RoutineRunner::start(Routine routine)
{
    // Hooks into the loop once, at the first start; later routines share the two callbacks.
    if (!std::exchange(m_isOnLoop, true)) {
        for (const auto phase : {FrameLoop::Phase::Routines, FrameLoop::Phase::EndOfFrame})
            FrameLoop::current().on(phase).add({this, [this, phase] { resume(phase); }});
    }
    const auto run = m_runs.emplace_back(std::make_shared<Run>(std::move(routine)));
    run->routine.begin();
    // The routine may have stopped or destroyed this runner, so only the flag, held by the local
    // copy, may be read first.
    if (!run->isStopped)
        retireIfDone(run);
}

void RoutineRunner::stopAll()
{
    for (const auto& run : std::exchange(m_runs, {}))
        run->isStopped = true;
}

void RoutineRunner::resume(FrameLoop::Phase phase)
{
    // The copy keeps a running routine alive should it stop, or destroy, this runner.
    for (const auto& run : std::vector(m_runs)) {
        if (!run->isStopped)
            run->routine.resumeIfDue(phase);
        // Checked again for the same reason: after a stop, `m_runs` may no longer exist.
        if (!run->isStopped)
            retireIfDone(run);
    }
}

void RoutineRunner::retireIfDone(const std::shared_ptr<Run>& run)
{
    if (!run->routine.isDone())
        return;
    // `run` must refer to the caller's own pointer, not to an element of `m_runs`, as erasing
    // would pull it away.
    std::erase(m_runs, run);
    try {
        run->routine.rethrow();
    } catch (...) {
        Log::error("A routine failed: " + innermostMessage(std::current_exception()));
    }
}

} // namespace orbicard
