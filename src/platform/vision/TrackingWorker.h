#pragma once

#include "platform/vision/CameraFrame.h"
#include "platform/vision/CardTracker.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace orbicard {

/// A frame together with what was measured on it.
struct TrackedFrame {
    QImage picture;
    /// Vertical, in degrees.
    double fieldOfView;
    std::optional<CardSighting> sighting;
};

/// Runs a `CardTracker` on a thread of its own. There is room for one waiting frame and one result,
/// so when the tracker falls behind, frames are dropped and the delay does not grow.
class TrackingWorker {
public:
    /// Without a thread, `submit` does the work itself.
    explicit TrackingWorker(bool usesThread) : m_usesThread(usesThread) {}

    void add(const ImageTarget& target);
    void remove(const ImageTarget& target);
    /// Forgets the tracked card and every frame submitted so far.
    void restart();

    void submit(CameraFrame frame);
    std::optional<TrackedFrame> takeResult();

private:
    using Change = std::function<void(CardTracker&)>;

    void change(Change change);
    void trackWaitingFrame();

    const bool m_usesThread;
    CardTracker m_tracker;

    std::mutex m_mutex;
    std::condition_variable_any m_hasFrame;
    std::vector<Change> m_changes;
    std::optional<CameraFrame> m_waiting;
    std::optional<TrackedFrame> m_result;
    int m_restarts = 0;

    /// Last, so that it ends before what it uses.
    std::jthread m_thread;
};

} // namespace orbicard
