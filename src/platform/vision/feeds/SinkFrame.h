#pragma once

#include "platform/media/FrameConversion.h"
#include "platform/media/FrameSink.h"
#include "platform/vision/CameraFrame.h"

#include <optional>
#include <utility>

namespace orbicard {

/// The newest frame of `sink`, if one has come. It is converted only when someone looks at it.
[[nodiscard]] inline std::optional<CameraFrame> takeCameraFrame(FrameSink& sink)
{
    QVideoFrame newest = sink.take();
    if (!newest.isValid())
        return std::nullopt;
    // A camera has few buffers, so this one goes back as soon as it is converted.
    return CameraFrame(
        [frame = std::move(newest)]() mutable { return toRgbImage(std::exchange(frame, {})); });
}

} // namespace orbicard
