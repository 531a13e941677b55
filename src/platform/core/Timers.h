#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Service.h"

#include <memory>
#include <optional>
#include <vector>

namespace orbicard {

/// One-shot and repeating timers on frame time; owned by the frame loop, main thread only.
///
/// A timer is identified by its callback, `{owner, &Owner::method}`: adding one that is already
/// scheduled restarts it. It ends with its owner, and fires at most once a frame.
class Timers : public Service<Timers> {
public:
    static void after(Seconds delay, Callback<> callback);
    static void every(Seconds interval, Callback<> callback);
    static void everyFrame(Callback<> callback) { every(0s, std::move(callback)); }
    static void nextTick(Callback<> callback) { after(0s, std::move(callback)); }

    static void remove(const Callback<>& callback);
    [[nodiscard]] static bool contains(const Callback<>& callback);

private:
    friend class FrameLoop;

    struct Timer {
        Callback<> callback;
        Seconds due{};
        std::optional<Seconds> interval;
        bool isOver = false;
    };

    void schedule(Seconds delay, std::optional<Seconds> interval, Callback<> callback);
    void fireDue();
    [[nodiscard]] Timer* find(const Callback<>& callback) const;

    std::vector<std::unique_ptr<Timer>> m_timers;
};

} // namespace orbicard
