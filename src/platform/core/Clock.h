#pragma once

#include <chrono>

class QDateTime;

namespace orbicard {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The one source of time. It is the system's unless a `ManualClock` exists. Any thread may read
/// it.
class Clock {
public:
    /// Time since the clock started; it never jumps back.
    [[nodiscard]] static Seconds elapsed();

    /// The date and time, in UTC.
    [[nodiscard]] static QDateTime now();
    [[nodiscard]] static std::chrono::milliseconds sinceEpoch();
    /// The date and time with the fraction of a millisecond that `sinceEpoch` cuts off, for what
    /// must round it itself.
    [[nodiscard]] static std::chrono::system_clock::time_point preciseNow();
};

/// Replaces the system's time for as long as it exists. It starts at the real date and then moves
/// only when told to.
class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void advance(Seconds time);

    /// Sets the date, as a user might; elapsed time is not affected.
    void setNow(const QDateTime& now);
};

} // namespace orbicard
