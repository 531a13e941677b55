#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Service.h"

#include <array>
#include <cstdint>
#include <memory>

class QTimer;

namespace orbicard {

class Mailbox;
class Timers;

/// The heartbeat of the main thread. Everything that happens over time hangs on one of its phases.
class FrameLoop : public Service<FrameLoop> {
public:
    /// The phases of a frame, in order. `FixedStep` runs once for each `fixedStep` that has passed.
    enum class Phase {
        Input,
        Posted,
        Timers,
        FixedStep,
        Update,
        Routines,
        Draw,
        EndOfFrame,
        Destruction
    };

    static constexpr Seconds fixedStep = 20ms;

    FrameLoop();
    ~FrameLoop();

    /// Ticks about 60 times a second from Qt's event loop. Work that other threads hand over runs
    /// as soon as the main thread is free, so that an answer or a decoded picture waits for no
    /// tick.
    void start();

    /// Runs one frame at the clock's present time. Does nothing when called from inside a frame.
    void step();

    [[nodiscard]] Event<>& on(Phase phase) { return m_phases[static_cast<std::size_t>(phase)]; }

    /// The clock's elapsed time at the start of the present, or the last, frame.
    [[nodiscard]] Seconds time() const { return m_time; }

    /// Length of the last frame in seconds. A stall counts as a third of a second at most, so
    /// that motion does not leap.
    [[nodiscard]] float dt() const { return m_dt; }

    /// The frame time has reached `moment`, allowing for rounding in sums of frame lengths.
    [[nodiscard]] bool hasReached(Seconds moment) const { return m_time + 1us >= moment; }

    /// Number of frames begun so far.
    [[nodiscard]] std::uint64_t frame() const { return m_frame; }

private:
    void deliverBetweenFrames();

    std::array<Event<>, static_cast<std::size_t>(Phase::Destruction) + 1> m_phases;
    Seconds m_time = Clock::elapsed();
    Seconds m_unstepped{};
    float m_dt = 0;
    std::uint64_t m_frame = 0;
    bool m_isInFrame = false;
    std::unique_ptr<Timers> m_timers;
    std::unique_ptr<Mailbox> m_mailbox;
    std::unique_ptr<QTimer> m_ticker;
};

} // namespace orbicard
