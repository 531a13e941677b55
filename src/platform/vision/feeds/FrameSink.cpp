#include "platform/vision/feeds/FrameSink.h"

#include "platform/media/FrameConversion.h"

namespace orbicard {

FrameSink::FrameSink()
{
    connect(this, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid()) {
            m_newest = frame;
            m_hasReceivedAny = true;
        }
    });
}

std::optional<CameraFrame> FrameSink::take()
{
    if (!m_newest.isValid())
        return std::nullopt;
    // A camera has few buffers, so this one goes back as soon as it is converted.
    return CameraFrame([frame = std::exchange(m_newest, {})]() mutable {
        return toRgbImage(std::exchange(frame, {}));
    });
}

} // namespace orbicard
