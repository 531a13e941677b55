#pragma once

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace orbicard {

/// What a routine waits for; made by `nextFrame` and its kin below.
struct Wait {
    /// The phase in which the routine goes on.
    FrameLoop::Phase phase = FrameLoop::Phase::Routines;
    std::function<bool()> isOver;
    /// The routine does not pause at all when `isOver` holds already.
    bool maySkip = false;
};

[[nodiscard]] Wait nextFrame();
/// After this frame has been drawn.
[[nodiscard]] Wait endOfFrame();
[[nodiscard]] Wait delay(Seconds time);
[[nodiscard]] Wait until(std::function<bool()> condition);

/// Waits for a `QFuture`; read it afterwards, for instance through `Outcome`.
template <class Future>
[[nodiscard]] Wait finished(Future future)
{
    return until([future] { return future.isFinished(); });
}

/// Work that spans frames, written as a coroutine that awaits a `Wait` or another routine.
/// Nothing runs until a `RoutineRunner` starts it. Its parameters must be values: what a reference
/// or a lambda's capture points to would be gone after the first pause.
///
/// GCC 12 mishandles temporaries with captures inside a `co_await` expression. Where a lambda
/// captures more than pointers and numbers, name it, or the `Wait`, in a statement of its own.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(const Wait& next)
        {
            struct Awaiter : std::suspend_always {
                bool isReady;
                [[nodiscard]] bool await_ready() const { return isReady; }
            };
            wait = next;
            return Awaiter{{}, wait.maySkip && wait.isOver()};
        }

        auto await_transform(Routine&& routine)
        {
            struct Awaiter : std::suspend_always {
                promise_type* outer;
                [[nodiscard]] bool await_ready() const { return outer->inner->isDone(); }
                void await_resume() const { std::exchange(outer->inner, nullptr)->rethrow(); }
            };
            inner = std::make_unique<Routine>(std::move(routine));
            inner->begin();
            return Awaiter{{}, this};
        }

        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class RoutineRunner;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}

    void begin() { m_handle.resume(); }
    void resumeIfDue(FrameLoop::Phase phase);
    [[nodiscard]] bool isDone() const { return m_handle.done(); }
    void rethrow() const;

    Handle m_handle;
};

} // namespace orbicard
