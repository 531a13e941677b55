#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Tracked.h"

#include <memory>
#include <vector>

namespace orbicard {

/// Runs routines and ends them when it is destroyed; keep one as a member of whatever the routines
/// work on. A routine that throws is logged and ends. Main thread only.
class RoutineRunner : public Tracked {
public:
    ~RoutineRunner() { stopAll(); }

    /// Runs the routine up to its first pause before returning.
    void start(Routine routine);

    /// May be called from inside a routine, which then ends at its next pause.
    void stopAll();

    [[nodiscard]] bool isIdle() const { return m_runs.empty(); }

private:
    struct Run {
        Routine routine;
        bool isStopped = false;
    };

    void resume(FrameLoop::Phase phase);
    void retireIfDone(const std::shared_ptr<Run>& run);

    std::vector<std::shared_ptr<Run>> m_runs;
    bool m_isOnLoop = false;
};

} // namespace orbicard
