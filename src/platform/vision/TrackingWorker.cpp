/*
 * Hands frames and tracker changes to whichever thread does the tracking, and one result back.
 * Changes are queued as functions and run just before the next frame is tracked, so `m_tracker` is
 * touched only in `trackWaitingFrame` and needs no lock. The mutex guards the queue, the waiting
 * frame, the result and the restart count.
 */
#include "platform/vision/TrackingWorker.h"

#include <utility>

namespace orbicard {

void TrackingWorker::add(const ImageTarget& target)
{
    change([target](CardTracker& tracker) { tracker.add(target); });
}

void TrackingWorker::remove(const ImageTarget& target)
{
    change([target](CardTracker& tracker) { tracker.remove(target); });
}

void TrackingWorker::restart()
{
    change([](CardTracker& tracker) { tracker.restart(CardTracker::defaultFieldOfView); });
    const std::scoped_lock lock(m_mutex);
    m_waiting.reset();
    m_result.reset();
    ++m_restarts;
}

void TrackingWorker::change(Change change)
{
    const std::scoped_lock lock(m_mutex);
    m_changes.push_back(std::move(change));
}

void TrackingWorker::submit(CameraFrame frame)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting = std::move(frame);
    }
    m_hasFrame.notify_one();
    if (!m_usesThread) {
        trackWaitingFrame();
    } else if (!m_thread.joinable()) {
        // The work comes in pieces too small to gain from being spread over cores.
        CardTracker::useOneThread();
        // Started by the first frame. Once a stop is requested and no frame waits, `wait` returns
        // false and the loop ends.
        m_thread = std::jthread([this](const std::stop_token& stop) {
            std::unique_lock lock(m_mutex);
            while (m_hasFrame.wait(lock, stop, [this] { return m_waiting.has_value(); })) {
                // `trackWaitingFrame` takes the same mutex, which is not recursive, so holding it
                // here would deadlock.
                lock.unlock();
                trackWaitingFrame();
                lock.lock();
            }
        });
    }
}

std::optional<TrackedFrame> TrackingWorker::takeResult()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_result, std::nullopt);
}

void TrackingWorker::trackWaitingFrame()
{
    std::unique_lock lock(m_mutex);
    const auto frame = std::exchange(m_waiting, std::nullopt);
    const auto changes = std::exchange(m_changes, {});
    const int restarts = m_restarts;
    lock.unlock();

    // These run even if the picture turns out null, as they have already left the queue.
    for (const Change& change : changes)
        change(m_tracker);
    if (!frame || frame->picture().isNull())
        return;
    auto sighting = m_tracker.track(frame->picture());

    lock.lock();
    // A restart during the tracking makes this sighting stale, so it is dropped.
    if (restarts == m_restarts)
        m_result = {frame->picture(), m_tracker.fieldOfView(), std::move(sighting)};
}

} // namespace orbicard
