/*
 * Drives one camera from the frame loop. `open` only notes the wish; the next `onFrame` that finds
 * the status `Off` looks the cameras up and opens one, and from then on the chosen feed is polled
 * each frame. An `Unavailable` feed is still polled, so a late frame brings it back to `Running`.
 */
#include "platform/vision/CameraSource.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace orbicard {
namespace {

/// A camera that is in use or was unplugged often reports nothing at all.
constexpr Seconds longestSilence = 8s;

} // namespace

CameraSource::CameraSource(std::function<CameraFeeds()> findFeeds, bool enabled)
    : Component(enabled), m_findFeeds(std::move(findFeeds))
{
}

int CameraSource::cameraCount() const
{
    return static_cast<int>(m_findFeeds().size());
}

void CameraSource::open()
{
    m_isOpenWanted = true;
}

void CameraSource::close()
{
    m_isOpenWanted = false;
    m_status = Status::Off;
    // The member is emptied first, so a listener that calls `close` again finds no feed and
    // `interrupted` is not raised twice.
    if (const auto feed = std::exchange(m_feed, nullptr)) {
        feed->close();
        interrupted.raise();
    }
}

void CameraSource::setTorch(bool on)
{
    m_isTorchOn = on;
    if (m_feed)
        m_feed->setTorch(on);
}

void CameraSource::onFrame()
{
    if (m_isOpenWanted && m_status == Status::Off)
        openFeed();
    // Tested anew: there may be no camera, or a listener to the status change may have closed it.
    if (m_feed)
        pollFeed();
}

void CameraSource::openFeed()
{
    const CameraFeeds feeds = m_findFeeds();
    if (feeds.empty()) {
        // This leaves `Off` behind, so the search is not repeated each frame; it takes a `close`
        // and an `open` to look again.
        setStatus(Status::NoCamera);
        return;
    }
    // With two cameras, index 2 or -1 becomes 0, and `cameraIndex` then reports 0.
    if (m_index < 0 || m_index >= std::ssize(feeds))
        m_index = 0;
    m_feed = feeds[static_cast<std::size_t>(m_index)];
    m_silence = 0s;
    m_feed->open();
    m_feed->setTorch(m_isTorchOn);
    setStatus(Status::Starting);
}

void CameraSource::pollFeed()
{
    if (const auto frame = m_feed->takeFrame()) {
        m_silence = 0s;
        setStatus(Status::Running);
        // A listener to `Running` may have closed the camera, and no frame may follow
        // `interrupted`.
        if (m_feed)
            frameArrived.raise(*frame);
        return;
    }
    m_silence += Seconds(FrameLoop::current().dt());
    const QString failure = m_feed->failure();
    if (m_status != Status::Unavailable && (!failure.isEmpty() || m_silence > longestSilence)) {
        Log::error("The camera cannot be used: " +
                   (failure.isEmpty() ? "no frames come" : failure));
        interrupted.raise();
        setStatus(Status::Unavailable);
    }
}

void CameraSource::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        statusChanged.raise(status);
}

} // namespace orbicard
