#pragma once

#include "platform/core/Clock.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// A stopwatch on the wall clock; it starts when it is made.
class Timer {
public:
    void Start() { _startTime = Clock::sinceEpoch(); }

    /// Seconds since the last start.
    [[nodiscard]] double Elapsed() const
    {
        return Seconds(Clock::sinceEpoch() - _startTime).count();
    }

private:
    std::chrono::milliseconds _startTime = Clock::sinceEpoch();
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
